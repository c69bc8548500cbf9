/*
 * Keeps each object's cached active flag and subtree version in step with the tree. Activity is
 * worked out downwards from parent to children, while a new version climbs from the changed object
 * to its root. SetActive updates both before telling the scene, so code run in response reads the
 * new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_)
    if (c->alive()) c->OnLayerChanged();
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* ch : transform_.children()) ch->gameObject().SetLayerRecursively(layer);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* p = transform_.parent();
  // Reads the parent's cached flag instead of walking up, so the parent must be current first; the
  // recursion therefore sets this object before its children.
  activeInHierarchy_ = activeSelf_ && alive() && (!p || p->gameObject().activeInHierarchy_);
  for (Transform* ch : transform_.children()) ch->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || destroyed()) return;
  bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  NoteSubtreeChanged();
  if (!parentActive) return;  // nothing changes in the hierarchy
  if (active)
    scene_->OnObjectActivated(*this);
  else
    scene_->OnObjectDeactivated(*this);
}

GameObject* GameObject::FindChild(const std::string& nameOrPath) const {
  Transform* t = transform_.Find(nameOrPath);
  return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::parent() const {
  return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

// wasActive is the state before the move. The cached flag must already be refreshed for the new
// parent, since the two are compared here without recomputing it.
void GameObject::OnParentChanged(bool wasActive) {
  NotifyParentChanged();
  // Moving under an inactive parent (or out of one) switches the subtree like SetActive would.
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive || !alive()) return;
  if (nowActive)
    scene_->OnObjectActivated(*this);
  else
    scene_->OnObjectDeactivated(*this);
}

void GameObject::NotifyParentChanged() {
  for (auto& c : components_)
    if (c->alive()) c->OnParentChanged();
  for (Transform* ch : transform_.children()) ch->gameObject().NotifyParentChanged();
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint16_t hooks) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->hooks_ = hooks;
  // typeid on the dereferenced pointer gives the complete class, not Component, so each class gets
  // its own cast slot.
  raw->typeSlot_ = ComponentCast::SlotOf(typeid(*raw));
  components_.push_back(std::move(c));
  NoteSubtreeChanged();
  scene_->RegisterComponent(raw);
}

void GameObject::NoteSubtreeChanged() {
  // One counter for every object, so a version is never handed out twice.
  static uint64_t lastVersion = 0;
  const uint64_t v = ++lastVersion;
  // Siblings keep their versions: a change in A, child of R, stamps A and R alike but leaves R's
  // other child B untouched, so lookups cached for B stay valid.
  for (GameObject* o = this; o; o = o->parent()) o->subtreeVersion_ = v;
}

void GameObject::MarkDestroyedRecursive(std::vector<GameObject*>& marked) {
  // Children go first, so marked lists descendants before their ancestors: A with child B yields
  // B, then A.
  for (Transform* ch : transform_.children()) ch->gameObject().MarkDestroyedRecursive(marked);
  for (auto& c : components_) c->MarkDestroyed();
  MarkDestroyed();
  activeInHierarchy_ = false;
  marked.push_back(this);
}

}  // namespace engine
