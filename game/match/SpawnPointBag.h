#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// The spawn points of a spawner dealt as a shuffle bag: every point is used once, in random
/// order, before any is used again. The points are the spawner's children at the moment the bag
/// is built (objects the spawner makes as children later are not points).
class SpawnPointBag {
 public:
  /// 0 ... number of points - 1.
  std::vector<int> baseSpawnIndex;
  /// Points not yet used since the bag was last filled.
  std::vector<int> spawnIndexLeft;

  /// Takes the current children of `spawner` as the points and fills the bag.
  void Build(engine::GameObject& spawner);
  bool built() const { return built_; }
  int pointCount() const { return static_cast<int>(points_.size()); }

  /// Draws a random index from the bag and removes it; refills the bag once it is empty.
  /// -1 when there are no points.
  int Draw();
  /// Takes `index` out of the current bag (refilling when that empties it).
  void Remove(int index);
  /// The world position of point `index`; `fallback` when it is out of range or gone.
  engine::Vector2 Position(int index, engine::Vector2 fallback) const;

 private:
  void RefillIfEmpty();
  std::vector<engine::Ref<engine::GameObject>> points_;
  bool built_ = false;
};

}  // namespace game
