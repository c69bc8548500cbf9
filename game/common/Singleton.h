#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// A scene singleton: the one live instance of T in the running scene, reached through
/// `T::gInstance()`. When a second T is created while the first lives, the second object is
/// destroyed at once and the first keeps working. T derives from Singleton<T>.
template <class T>
class Singleton : public engine::Component {
 public:
  /// Kept for templates that ask for it. Scenes are replaced whole here and every singleton
  /// belongs to one scene, so nothing is carried across a load.
  bool DontDestroyOnLoad = false;

  /// The live instance, or null before it is created and after it is destroyed.
  static T* gInstance() { return instance_.get(); }

  /// Registers the instance (or removes a duplicate) and runs `LoadOnceTime`. Subclasses that
  /// override Awake call this first and stop when `IsSingletonInstance()` is false.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (T* existing = instance_.get(); existing && existing != self) {
      duplicate_ = true;
      engine::Destroy(&gameObject());
      return;
    }
    instance_ = self;
    LoadOnceTime();
  }

  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) instance_ = nullptr;
  }

  /// Work done once when the instance registers (nothing unless overridden).
  virtual void LoadOnceTime() {}

  /// False for a duplicate that is being removed.
  bool IsSingletonInstance() const { return !duplicate_; }

 private:
  static inline engine::Ref<T> instance_;
  bool duplicate_ = false;
};

}  // namespace game
