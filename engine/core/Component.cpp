/*
 * Pairs a component's enabled flag with its OnEnable and OnDisable hooks, and forwards timed
 * calls, sequences and destruction to the scene. The scene is reached through the game object, so
 * the component must be attached before these are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

void Component::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // Noted before the activity check below, so a component enabled while its object is inactive is
  // still reported to the scene.
  if (e && alive()) scene().NoteMayStart(this);
  if (!alive() || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (e && !enabledCalled_) {
    // Set before the hook runs, so an OnEnable that disables its own component still gets the
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && alive() && gameObject_->activeInHierarchy();
}

void Component::Invoke(const std::string& method, float delay, std::function<void()> fn) {
  scene().AddInvoke(this, method, delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate, std::function<void()> fn) {
  // A rate of zero or less becomes 0.0001, keeping it distinct from the -1 that Invoke passes for
  // a single call.
  scene().AddInvoke(this, method, delay, rate > 0 ? rate : 0.0001f, std::move(fn));
}

void Component::CancelInvoke(const std::string& method) { scene().CancelInvokes(this, &method); }
void Component::CancelInvoke() { scene().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return scene().HasInvoke(this, &method); }
bool Component::IsInvoking() const { return scene().HasInvoke(this, nullptr); }

SequenceHandle Component::StartSequence(Sequence seq) { return scene().StartSequence(this, std::move(seq)); }
void Component::StopSequence(SequenceHandle h) { scene().StopSequence(this, h); }
void Component::StopAllSequences() { scene().StopSequences(this); }

void Destroy(GameObject* obj, float delay) {
  if (obj) obj->scene().Destroy(obj, delay);
}

void Destroy(Component* c, float delay) {
  if (c) c->scene().Destroy(c, delay);
}

}  // namespace engine
