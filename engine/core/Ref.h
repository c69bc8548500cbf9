#pragma once
#include <memory>

namespace engine {

/// Shared by an object (or component) and every Ref to it: cleared the moment it is destroyed.
struct Lifeline {
  bool alive = true;
};

/// Something a Ref can point at: game objects and components.
class Referenceable {
 public:
  Referenceable() : life_(std::make_shared<Lifeline>()) {}
  Referenceable(const Referenceable&) = delete;
  Referenceable& operator=(const Referenceable&) = delete;
  virtual ~Referenceable() { life_->alive = false; }
  /// False once destroyed (even before the memory goes at the end of the frame).
  bool alive() const { return life_->alive; }
  const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

 protected:
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<Lifeline> life_;
};

/// The only way to keep another object or component across frames: reads as null as soon as
/// its target is destroyed (`if (ref)` is the existence test).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { Reset(p); }  // NOLINT: implicit, like assigning a reference
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}  // NOLINT

  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }
  void Reset(T* p = nullptr) {
    ptr_ = p;
    life_ = nullptr;
    if (p) {
      const Referenceable* r = AsReferenceable(p);
      // A target that is not an engine object never dies as far as a Ref can tell.
      life_ = r ? r->lifeline() : std::make_shared<Lifeline>();
    }
  }

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  template <class U>
  friend class Ref;
  template <class U>
  static const Referenceable* AsReferenceable(U* p) {
    if constexpr (std::is_base_of_v<Referenceable, U>) return p;
    else return dynamic_cast<const Referenceable*>(p);  // interfaces implemented by components
  }

  T* ptr_ = nullptr;
  std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
