#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collision2D;
class Collider2D;
class Scene;
class Transform;

/// A behaviour attached to one game object. The runtime calls its hooks in this order: `Awake`
/// when created (after its template is built), `OnEnable` when it becomes active and enabled,
/// `Start` once before its first update, then each physics step `FixedUpdate` and the contact
/// hooks, each frame `Update` and `LateUpdate`; `OnDisable` when deactivated or disabled and
/// `OnDestroy` when removed. Hooks are skipped while the object is inactive or the component
/// disabled. Owned by its object.
class Component : public Referenceable {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }
  Scene& scene() const { return gameObject_->scene(); }
  const std::string& name() const { return gameObject_->name; }

  bool enabled() const { return enabled_; }
  /// Enabling/disabling calls OnEnable/OnDisable when the object is active.
  void SetEnabled(bool e);
  /// Enabled and its object active in the hierarchy (and not destroyed).
  bool isActiveAndEnabled() const;

  // --- hooks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(Collision2D&) {}
  virtual void OnCollisionStay(Collision2D&) {}
  virtual void OnCollisionExit(Collision2D&) {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnParticleCollision(GameObject&) {}
  /// Engine-internal: the object's layer changed (colliders refresh their filters).
  virtual void OnLayerChanged() {}
  /// Engine-internal: the object moved to another parent (colliders re-attach to a body).
  virtual void OnParentChanged() {}
  /// True for components whose FixedUpdate/Update/LateUpdate do something; others are skipped
  /// by the frame loop without a virtual call. Override to return false for passive data. Read
  /// once when the component is added, so the answer must not change over its life.
  virtual bool wantsUpdates() const { return true; }

  /// The per-frame and contact hooks, as bits: the frame loop and the contact delivery call
  /// only those a component's class has its own of (an inherited empty hook is never called).
  enum Hook : uint16_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kFrameHooks = kFixedUpdate | kUpdate | kLateUpdate,
    kCollisionEnter = 8,
    kCollisionStay = 16,
    kCollisionExit = 32,
    kTriggerEnter = 64,
    kTriggerStay = 128,
    kTriggerExit = 256,
    kAllHooks = 511
  };
  /// Whether this component's class has its own of any of the hooks in `bits`.
  bool HasHook(uint16_t bits) const { return (hooks_ & bits) != 0; }

  // --- lookups (on this object and its hierarchy) ---
  template <class T>
  T* GetComponent() const {
    return gameObject_->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return gameObject_->GetComponents<T>();
  }

  // --- delayed calls by name (game time) ---
  /// Calls fn after `delay` game seconds (due calls run after Update). Cancelled on destroy.
  void Invoke(const std::string& method, float delay, std::function<void()> fn);
  /// Calls fn after `delay`, then every `rate` game seconds.
  void InvokeRepeating(const std::string& method, float delay, float rate, std::function<void()> fn);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // --- timed sequences ---
  /// Runs the sequence now up to its first wait; it then resumes in its wait's frame phase.
  SequenceHandle StartSequence(Sequence seq);
  void StopSequence(SequenceHandle h);
  void StopAllSequences();

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentCast;
  GameObject* gameObject_ = nullptr;
  uint32_t typeSlot_ = 0;        // ComponentCast's number for this component's class, once attached
  uint16_t hooks_ = kAllHooks;   // Hook bits, set when attached
  bool startCandidate_ = false;  // in the scene's list of those that may start next pass
  uint64_t order_ = 0;           // place in the order components were added to the scene
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  // Takes part in the frame hooks: started, and enabled in an active hierarchy (which is what
  // OnEnable having been delivered and OnDisable not yet means). A destroyed component never has
  // enabledCalled_ (it is cleared when it is marked), so its life need not be looked up here.
  bool Runs() const { return started_ && enabledCalled_; }
};

namespace detail {
// A hook named through T resolves to Component's own empty one unless T or a class between
// overrides it. A hook that cannot be named from here (private, or overloaded) counts as
// overridden, so it is always called.
template <class Hook, class... Args>
inline constexpr bool kComponentsOwnHook = std::is_same_v<Hook, void (Component::*)(Args&...)>;
// Concepts cannot take a member's name as a parameter, hence the one macro.
#define SILKSTRIKE_INHERITS_HOOK(Concept, Hook, ...) \
  template <class T>                                  \
  concept Concept =                                   \
      requires { &T::Hook; } && kComponentsOwnHook<decltype(&T::Hook) __VA_OPT__(, ) __VA_ARGS__>;
SILKSTRIKE_INHERITS_HOOK(InheritsFixedUpdate, FixedUpdate)
SILKSTRIKE_INHERITS_HOOK(InheritsUpdate, Update)
SILKSTRIKE_INHERITS_HOOK(InheritsLateUpdate, LateUpdate)
SILKSTRIKE_INHERITS_HOOK(InheritsCollisionEnter, OnCollisionEnter, Collision2D)
SILKSTRIKE_INHERITS_HOOK(InheritsCollisionStay, OnCollisionStay, Collision2D)
SILKSTRIKE_INHERITS_HOOK(InheritsCollisionExit, OnCollisionExit, Collision2D)
SILKSTRIKE_INHERITS_HOOK(InheritsTriggerEnter, OnTriggerEnter, Collider2D)
SILKSTRIKE_INHERITS_HOOK(InheritsTriggerStay, OnTriggerStay, Collider2D)
SILKSTRIKE_INHERITS_HOOK(InheritsTriggerExit, OnTriggerExit, Collider2D)
#undef SILKSTRIKE_INHERITS_HOOK

template <class T>
constexpr uint16_t ComponentHooksOf() {
  return static_cast<uint16_t>((InheritsFixedUpdate<T> ? 0 : Component::kFixedUpdate) |
                               (InheritsUpdate<T> ? 0 : Component::kUpdate) |
                               (InheritsLateUpdate<T> ? 0 : Component::kLateUpdate) |
                               (InheritsCollisionEnter<T> ? 0 : Component::kCollisionEnter) |
                               (InheritsCollisionStay<T> ? 0 : Component::kCollisionStay) |
                               (InheritsCollisionExit<T> ? 0 : Component::kCollisionExit) |
                               (InheritsTriggerEnter<T> ? 0 : Component::kTriggerEnter) |
                               (InheritsTriggerStay<T> ? 0 : Component::kTriggerStay) |
                               (InheritsTriggerExit<T> ? 0 : Component::kTriggerExit));
}
}  // namespace detail

template <class T>
T* ComponentCast::To(Component* c) {
  const uint32_t slot = c->typeSlot_;
  if (slot == 0) return dynamic_cast<T*>(c);
  // Per thread, so a lookup off the main thread (none today) could never race on the table.
  thread_local std::vector<std::ptrdiff_t> offsets;
  if (slot >= offsets.size()) offsets.resize(slot + 1, kUnknown);
  std::ptrdiff_t& offset = offsets[slot];
  if (offset == kUnknown) {
    T* t = dynamic_cast<T*>(c);
    offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNone;
    return t;
  }
  if (offset == kNone) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

/// Removes a game object (with its children) or a component at the end of the frame, or after
/// `delay` game seconds. Gone at once for every Ref.
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);

}  // namespace engine
