/*
 * Registers blood decals by place and age, and finds the oldest one touching a circle. A spot
 * enters the register when enabled and leaves it when disabled. Its cell is worked out only when
 * it is kept, so whoever moves, scales or reparents it must call Refresh, or searches go on using
 * the old cell.
 */
#include "game/fighter/BloodDecalSpot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

using engine::Vector2;

float BloodDecalSpot::Reach() const {
  const Vector2 s = transform().lossyScale();
  // The larger axis counts, and a mirrored (negative) scale still gives a positive reach: radius
  // 0.6 at scale (-2, 1.5) reaches 1.2.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void BloodDecalSpot::OnEnable() { scene().System<BloodDecalSpots>().Keep(*this); }

void BloodDecalSpot::OnDisable() {
  if (auto* spots = scene().FindSystem<BloodDecalSpots>()) spots->Forget(*this);
}

void BloodDecalSpots::Keep(BloodDecalSpot& spot) {
  if (spot.kept_) return;
  // The age is given once, so a spot that is refreshed or re-enabled keeps its place; numbers
  // start at 1 because 0 means none yet.
  if (spot.order_ == 0) spot.order_ = ++lastOrder_;
  spot.kept_ = true;
  spot.onBody_ = spot.GetComponentInParent<engine::Rigidbody2D>(true) != nullptr;
  maxReach_ = std::max(maxReach_, spot.Reach());
  ++count_;
  if (spot.onBody_) {
    onBodies_.push_back(&spot);
    return;
  }
  const Vector2 p = spot.transform().position();
  spot.cell_ = CellKey(CellOf(p.x), CellOf(p.y));
  // Each cell is kept oldest first (a refreshed spot goes back to its place by age), so a search
  // stops in a cell at its first spot that is touched, or at the first not older than the best.
  std::vector<Entry>& cell = cells_[spot.cell_];
  const auto at = std::upper_bound(cell.begin(), cell.end(), spot.order_,
                                   [](uint64_t order, const Entry& e) { return order < e.order; });
  cell.insert(at, Entry{spot.order_, &spot});
}

void BloodDecalSpots::Forget(BloodDecalSpot& spot) {
  if (!spot.kept_) return;
  spot.kept_ = false;
  --count_;
  if (spot.onBody_) {
    std::erase(onBodies_, &spot);
    return;
  }
  // Uses the cell recorded by Keep, not the current position, so a spot that has moved since is
  // still found.
  auto it = cells_.find(spot.cell_);
  if (it == cells_.end()) return;
  std::erase_if(it->second, [&spot](const Entry& e) { return e.spot == &spot; });
  if (it->second.empty()) cells_.erase(it);
}

void BloodDecalSpots::Refresh(BloodDecalSpot& spot) {
  if (!spot.kept_) return;
  Forget(spot);
  Keep(spot);
}

bool BloodDecalSpots::Overlaps(const BloodDecalSpot& spot, Vector2 point, float radius) {
  return Vector2::Distance(spot.transform().position(), point) < spot.Reach() + radius;
}

BloodDecalSpot* BloodDecalSpots::Oldest(Vector2 point, float radius) const {
  BloodDecalSpot* oldest = nullptr;
  auto consider = [&](BloodDecalSpot* s) {
    if ((!oldest || s->order_ < oldest->order_) && Overlaps(*s, point, radius)) oldest = s;
  };
  for (BloodDecalSpot* s : onBodies_) consider(s);
  if (cells_.empty()) return oldest;
  // A spot's centre can lie as far off as its own reach plus the radius, so the widest reach
  // bounds the search. With x 3, radius 0.5 and maxReach_ 4.2, it spans -1.7 to 7.7, which is
  // columns -1 to 1.
  const float r = radius + maxReach_;
  for (int x = CellOf(point.x - r); x <= CellOf(point.x + r); ++x)
    for (int y = CellOf(point.y - r); y <= CellOf(point.y + r); ++y) {
      auto it = cells_.find(CellKey(x, y));
      if (it == cells_.end()) continue;
      for (const Entry& e : it->second) {
        if (oldest && e.order >= oldest->order_) break;  // the rest of the cell is younger still
        if (Overlaps(*e.spot, point, radius)) {
          oldest = e.spot;
          break;
        }
      }
    }
  return oldest;
}

}  // namespace game
