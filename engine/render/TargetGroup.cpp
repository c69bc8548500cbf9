/*
 * Finds the weighted centre of a list of targets and the box that encloses them. Counts decides
 * which entries matter for the emptiness test, the centre, the largest weight and the box, so
 * these agree with each other. BoundingBox builds on WeightedCenter and MaxWeight, and each walks
 * the list afresh, so direct edits to the list take effect at the next call.
 */
#include "engine/render/TargetGroup.h"

#include <algorithm>

namespace engine {
namespace {
bool Counts(const CameraTarget& t) { return t.object && t.weight > 0.0f; }
Vector2 PositionOf(const CameraTarget& t) { return t.object->transform().position(); }
}  // namespace

void CameraTargetGroup::AddMember(GameObject* object, float weight, float radius) {
  targets.push_back({object, weight, radius});
}

bool CameraTargetGroup::RemoveMember(const GameObject* object) {
  int i = FindMember(object);
  if (i < 0) return false;
  targets.erase(targets.begin() + i);
  return true;
}

// A null argument matches nothing, not even an entry whose object is gone.
int CameraTargetGroup::FindMember(const GameObject* object) const {
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i].object.get() == object && object) return static_cast<int>(i);
  return -1;
}

int CameraTargetGroup::RemoveMissing() {
  return static_cast<int>(std::erase_if(targets, [](const CameraTarget& t) { return !t.object; }));
}

bool CameraTargetGroup::IsEmpty() const { return std::none_of(targets.begin(), targets.end(), Counts); }

float CameraTargetGroup::MaxWeight() const {
  float w = 0.0f;
  for (const auto& t : targets)
    if (Counts(t)) w = std::max(w, t.weight);
  return w;
}

Vector2 CameraTargetGroup::WeightedCenter() const {
  Vector2 sum;
  float total = 0.0f;
  for (const auto& t : targets)
    if (Counts(t)) {
      sum += PositionOf(t) * t.weight;
      total += t.weight;
    }
  return total > 0.0f ? sum / total : transform().position();
}

Bounds2D CameraTargetGroup::BoundingBox() const {
  const Vector2 center = WeightedCenter();
  const float maxWeight = MaxWeight();
  // Leaving here also keeps the division by maxWeight below from dividing by zero.
  if (maxWeight <= 0.0f) return {center, center};
  bool first = true;
  Bounds2D box{center, center};
  for (const auto& t : targets) {
    if (!Counts(t)) continue;
    float share = t.weight / maxWeight;
    // With weights 2 and 1 at x = 0 and x = 9 the centre is x = 3; the lighter target has share
    // 0.5, so it is framed at x = 6 with half its radius.
    Vector2 p = Vector2::Lerp(center, PositionOf(t), share);
    Bounds2D b = Bounds2D{p, p}.Expanded(std::max(0.0f, t.radius) * share);
    if (first)
      box = b;
    else {
      box.Encapsulate(b.min);
      box.Encapsulate(b.max);
    }
    first = false;
  }
  return box;
}

}  // namespace engine
