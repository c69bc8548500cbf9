#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Told when an object's world placement is set from outside (the physics body follows it).
class TransformListener {
 public:
  virtual ~TransformListener() = default;
  virtual void OnTransformSet() = 0;
};

/// Placement of one object: local position, rotation (degrees about the view axis, counter-
/// clockwise) and scale relative to the parent; world values are derived from the parents.
/// A negative scale mirrors (flip); under a mirrored parent local rotations turn the other way.
/// The world placement is kept from the last time it was asked for and worked out again only
/// after this object's or a parent's local values or parent changed: a fighter's limbs are read
/// many times a step, several levels deep, and every read used to walk the whole chain.
/// Aligned to a cache line so that what working out a placement reads (the parent link, the
/// local values, the kept world placement and its flags) lies in one line: a frame works out a
/// few hundred placements scattered over the heap.
class alignas(64) Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // --- local ---
  Vector2 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vector2 localScale() const { return localScale_; }
  void SetLocalPosition(Vector2 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vector2 s);
  // --- world ---
  Vector2 position() const;
  float rotation() const;
  /// Product of the scales up the chain (signs included).
  Vector2 lossyScale() const;
  void SetPosition(Vector2 p);
  void SetRotation(float degrees);
  void SetPositionAndRotation(Vector2 p, float degrees);
  /// The object's local +y and +x axes in world space (mirroring included).
  Vector2 up() const;
  Vector2 right() const;
  void Translate(Vector2 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  /// Local point -> world point, and back.
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  /// Local direction -> world direction (rotation and mirroring, no scale), and back.
  Vector2 TransformDirection(Vector2 local) const;
  Vector2 InverseTransformDirection(Vector2 world) const;
  /// Local vector -> world vector (rotation and scale).
  Vector2 TransformVector(Vector2 local) const;

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  /// Reparents; with worldPositionStays the world placement is kept, else the local one. A
  /// destroyed object keeps its parent.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Child by name, or a path "a/b/c" down the tree; null when there is none.
  Transform* Find(const std::string& nameOrPath) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();

  /// The single listener told about outside placement changes of this object (set by physics).
  void SetListener(TransformListener* l);
  TransformListener* listener() const { return listener_; }
  /// Sets the world placement without telling the listener (used by physics itself).
  void SetWorldPoseSilently(Vector2 p, float degrees);
  /// Leaves the parent without telling anyone (the object is being removed).
  void DetachSilently();

 private:
  /// Tells the listeners of this object and its subtree, parents before children. Subtrees
  /// without a listener (a limb's sprites) are not walked.
  void Notify();
  /// Adds `delta` to the listener counts of every parent up the chain.
  void CountListenersAbove(int delta);
  /// Sign of the mirroring of this object's frame: -1 when mirrored an odd number of times.
  float MirrorSign() const { return World().mirror(); }

  /// The world placement derived from the parents, with the sine and cosine of its rotation.
  struct WorldPose {
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale;
    float cos = 1.0f, sin = 0.0f;
    /// How many scales in the chain from here to the root are not exactly +-1 (counted up to
    /// 2). With at most one, a child's scale is its own times this one to the last bit.
    int8_t unevenScales = 0;
    /// -1 when mirrored an odd number of times.
    float mirror() const { return (scale.x * scale.y) < 0 ? -1.0f : 1.0f; }
  };
  const WorldPose& World() const {
    if (worldStale_) Recompute();
    return world_;
  }
  void Recompute() const;
  /// Marks this object's world placement and its children's as stale. A stale object's
  /// children are always stale too, so the walk stops at one already marked; and children not
  /// read since this object was last marked are still stale, so they are not visited at all.
  void Invalidate();
  /// The product of the scales up the chain, multiplied in the order it always was.
  Vector2 ChainScale() const;
  void StoreLocalScale(Vector2 s);
  /// `v` turned by the angle whose cosine and sine are given (RotateVector's arithmetic).
  static Vector2 Rotate(Vector2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

  // What working out a placement reads and writes, first (within one cache line).
  Transform* parent_ = nullptr;
  Vector2 localPosition_;
  float localRotation_ = 0.0f;
  Vector2 localScale_ = Vector2::one();
  mutable WorldPose world_;
  mutable bool worldStale_ = true;
  /// Set when a child works its placement out; until then every child is known to be stale.
  mutable bool childRead_ = false;
  /// 1 when the local scale is anything but +-1 on either axis (kept with it).
  int8_t unevenScale_ = 0;

  GameObject& owner_;
  std::vector<Transform*> children_;
  TransformListener* listener_ = nullptr;
  /// Listeners in this object's subtree, its own included.
  int listenersBelow_ = 0;

 public:
  /// Local depth used for draw order ties; not part of the 2D placement.
  float localZ = 0.0f;
};

}  // namespace engine
