#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds2D.h"

namespace engine {

/// One framed target: an object, how much it counts, and how much room it needs around it.
struct CameraTarget {
  Ref<GameObject> object;
  /// 0 ignores the target; the heaviest target counts fully and lighter ones less.
  float weight = 1.0f;
  /// Room to keep around its position, world units.
  float radius = 0.0f;
};

/// An ordered list of targets that a VirtualCamera frames together. A target's place in the
/// frame is pulled toward the group's weighted centre, and its radius shrunk, by its weight
/// relative to the heaviest target: full-weight targets are framed exactly, a target at a
/// hundredth of the heaviest barely counts, weight 0 not at all. Targets whose object is gone
/// are skipped (and can be dropped with `RemoveMissing`).
class CameraTargetGroup : public Component {
 public:
  /// The entries, in order; callers may edit them directly.
  std::vector<CameraTarget> targets;

  /// Appends an entry.
  void AddMember(GameObject* object, float weight, float radius);
  /// Removes the first entry of that object; false when there is none.
  bool RemoveMember(const GameObject* object);
  /// Index of the object's entry, or -1.
  int FindMember(const GameObject* object) const;
  /// Drops entries whose object no longer exists; returns how many.
  int RemoveMissing();

  /// True when no live entry has a weight above 0 (nothing to frame).
  bool IsEmpty() const;
  /// The weighted centre of the live entries (this object's position when empty).
  Vector2 WeightedCenter() const;
  /// The box holding every live, weighted entry's circle after the weighting above.
  Bounds2D BoundingBox() const;

  bool wantsUpdates() const override { return false; }

 private:
  float MaxWeight() const;
};

}  // namespace engine
