#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::Notify() {
  if (listenersBelow_ == 0) return;
  if (listener_) listener_->OnTransformSet();
  // Children with bodies of their own follow too (a body under a moved parent).
  for (Transform* c : children_) c->Notify();
}

void Transform::SetListener(TransformListener* l) {
  if ((listener_ != nullptr) != (l != nullptr)) {
    const int delta = l ? 1 : -1;
    listenersBelow_ += delta;
    CountListenersAbove(delta);
  }
  listener_ = l;
}

void Transform::CountListenersAbove(int delta) {
  for (Transform* p = parent_; p; p = p->parent_) p->listenersBelow_ += delta;
}

void Transform::Invalidate() {
  if (worldStale_) return;
  worldStale_ = true;
  if (!childRead_) return;
  childRead_ = false;
  for (Transform* c : children_) c->Invalidate();
}

namespace {
bool IsUnitScale(float s) { return s == 1.0f || s == -1.0f; }
}  // namespace

void Transform::StoreLocalScale(Vector2 s) {
  localScale_ = s;
  unevenScale_ = (IsUnitScale(s.x) && IsUnitScale(s.y)) ? 0 : 1;
}

Vector2 Transform::ChainScale() const {
  Vector2 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = s * p->localScale_;
  return s;
}

void Transform::Recompute() const {
  WorldPose w;
  const int uneven = unevenScale_;
  if (parent_) {
    const WorldPose& pw = parent_->World();
    parent_->childRead_ = true;
    // The scales multiply up the chain in the order they always did (own scale first), so
    // mirrored and scaled parents give exactly the numbers they always gave. Multiplying by
    // +-1 is exact, so while the parents hold at most one other scale the parent's product
    // gives the same bits without walking the chain.
    w.scale = pw.unevenScales <= 1 ? localScale_ * pw.scale : ChainScale();
    w.unevenScales = static_cast<int8_t>(std::min(2, pw.unevenScales + uneven));
    w.rotation = pw.rotation + pw.mirror() * localRotation_;
    w.position = pw.position + Rotate(localPosition_ * pw.scale, pw.cos, pw.sin);
  } else {
    w.scale = localScale_;
    w.unevenScales = static_cast<int8_t>(uneven);
    w.rotation = localRotation_;
    w.position = localPosition_;
  }
  // The same rotation to the bit has the same sine and cosine: a body that only moves (a
  // bullet in flight, a limb's sprites while the limb slides) keeps them.
  if (std::bit_cast<uint32_t>(w.rotation) == std::bit_cast<uint32_t>(world_.rotation)) {
    w.cos = world_.cos;
    w.sin = world_.sin;
  } else {
    const float r = w.rotation * Deg2Rad;
    w.cos = std::cos(r);
    w.sin = std::sin(r);
  }
  world_ = w;
  worldStale_ = false;
}

void Transform::SetLocalPosition(Vector2 p) {
  localPosition_ = p;
  Invalidate();
  Notify();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Invalidate();
  Notify();
}
void Transform::SetLocalScale(Vector2 s) {
  StoreLocalScale(s);
  Invalidate();
  Notify();
}

Vector2 Transform::lossyScale() const { return World().scale; }

Vector2 Transform::position() const { return World().position; }

float Transform::rotation() const { return World().rotation; }

Vector2 Transform::TransformPoint(Vector2 local) const {
  const WorldPose& w = World();
  return w.position + Rotate(local * w.scale, w.cos, w.sin);
}

// The inverse turns by minus the world rotation: the same cosine and the sine negated.
Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  const WorldPose& w = World();
  Vector2 s = w.scale;
  Vector2 v = Rotate(world - w.position, w.cos, -w.sin);
  return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f};
}

Vector2 Transform::TransformDirection(Vector2 local) const {
  const WorldPose& w = World();
  Vector2 signs{w.scale.x < 0 ? -1.0f : 1.0f, w.scale.y < 0 ? -1.0f : 1.0f};
  return Rotate(local * signs, w.cos, w.sin);
}

Vector2 Transform::InverseTransformDirection(Vector2 world) const {
  const WorldPose& w = World();
  Vector2 signs{w.scale.x < 0 ? -1.0f : 1.0f, w.scale.y < 0 ? -1.0f : 1.0f};
  return Rotate(world, w.cos, -w.sin) * signs;
}

Vector2 Transform::TransformVector(Vector2 local) const {
  const WorldPose& w = World();
  return Rotate(local * w.scale, w.cos, w.sin);
}

Vector2 Transform::up() const { return TransformDirection(Vector2::up()); }
Vector2 Transform::right() const { return TransformDirection(Vector2::right()); }

void Transform::SetPosition(Vector2 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Invalidate();
  Notify();
}

void Transform::SetRotation(float degrees) {
  localRotation_ = parent_ ? (degrees - parent_->rotation()) * parent_->MirrorSign() : degrees;
  Invalidate();
  Notify();
}

void Transform::SetPositionAndRotation(Vector2 p, float degrees) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? (degrees - parent_->rotation()) * parent_->MirrorSign() : degrees;
  Invalidate();
  Notify();
}

void Transform::SetWorldPoseSilently(Vector2 p, float degrees) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? (degrees - parent_->rotation()) * parent_->MirrorSign() : degrees;
  Invalidate();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A destroyed object stays in its subtree until the end of the frame, where the subtree is
  // taken apart and freed together; moved out of it, it would be freed while still listed as
  // someone's child.
  if (owner_.destroyed()) return;
  for (Transform* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  Vector2 wp = position();
  float wr = rotation();
  Vector2 ws = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_->owner_.NoteSubtreeChanged();
    CountListenersAbove(-listenersBelow_);
  }
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
    CountListenersAbove(listenersBelow_);
  }
  owner_.RefreshActiveInHierarchy();
  owner_.NoteSubtreeChanged();
  if (worldPositionStays) {
    Vector2 ps = parent_ ? parent_->lossyScale() : Vector2::one();
    StoreLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y});
    SetWorldPoseSilently(wp, wr);
  }
  Invalidate();
  owner_.OnParentChanged(wasActive);
  Notify();
}

void Transform::DetachSilently() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_->owner_.NoteSubtreeChanged();
    CountListenersAbove(-listenersBelow_);
  }
  parent_ = nullptr;
  owner_.RefreshActiveInHierarchy();
  Invalidate();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& c = parent_->children_;
  std::erase(c, this);
  c.push_back(this);
  parent_->owner_.NoteSubtreeChanged();
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& c = parent_->children_;
  std::erase(c, this);
  c.insert(c.begin(), this);
  parent_->owner_.NoteSubtreeChanged();
}

Transform* Transform::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string head = nameOrPath.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name == head) {
      if (slash == std::string::npos) return c;
      if (Transform* t = c->Find(nameOrPath.substr(slash + 1))) return t;
    }
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace engine
