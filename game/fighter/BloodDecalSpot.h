#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game {

/// Where a blood decal lies and how far it reaches, so that drops landing on it grow it instead
/// of making another. The spots of a scene are kept by BloodDecalSpots, out of the physics
/// world: a long fight leaves hundreds of decals on the ground, and as trigger colliders they
/// were walked past by every physics query and step near the ground.
class BloodDecalSpot : public engine::Component {
 public:
  /// Reach at scale 1 (units); the object's scale widens it.
  float radius = 0.6f;

  /// How far the spot reaches now.
  float Reach() const;
  void OnEnable() override;
  void OnDisable() override;
  bool wantsUpdates() const override { return false; }

 private:
  friend class BloodDecalSpots;
  uint64_t order_ = 0;  // 0 until first kept: then its place among the scene's spots, oldest first
  int64_t cell_ = 0;
  bool kept_ = false, onBody_ = false;
};

/// The scene's blood decal spots. Those on fixed ground are found through a grid of the places
/// they were kept at; those on a body (a crate, a platform) move with it and are looked at one by
/// one where they are now.
class BloodDecalSpots : public engine::SceneSystem {
 public:
  explicit BloodDecalSpots(engine::Scene&) {}
  void Keep(BloodDecalSpot& spot);
  void Forget(BloodDecalSpot& spot);
  /// Keeps a spot again after its object was moved, reparented or scaled.
  void Refresh(BloodDecalSpot& spot);
  /// The oldest spot whose reach overlaps the circle at `point`, or null.
  BloodDecalSpot* Oldest(engine::Vector2 point, float radius) const;
  int count() const { return count_; }

 private:
  static constexpr float kCell = 4.0f;
  static int64_t CellKey(int x, int y) {
    return (static_cast<int64_t>(x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(y));
  }
  static int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }
  static bool Overlaps(const BloodDecalSpot& spot, engine::Vector2 point, float radius);

  // A spot in a cell, with its age beside it: a search reads the ages without visiting spots.
  struct Entry {
    uint64_t order;
    BloodDecalSpot* spot;
  };
  std::unordered_map<int64_t, std::vector<Entry>> cells_;
  std::vector<BloodDecalSpot*> onBodies_;
  uint64_t lastOrder_ = 0;
  float maxReach_ = 0.0f;  // the widest reach any spot had when kept
  int count_ = 0;
};

}  // namespace game
