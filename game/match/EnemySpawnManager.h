#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace game {

class SpiderController;

/// The register of every enemy fighter made in this scene, in spawn order, and the cap on
/// living enemies the enemy spawners respect. Entries may be gone; they are purged lazily by
/// the next `AddToList`.
class EnemySpawnManager : public Singleton<EnemySpawnManager> {
 public:
  std::vector<engine::Ref<SpiderController>> _enemyList;
  /// Cap on living enemies (the match sets 2 when a level is made, training 4).
  int MaxEnemy = 3;
  /// Kept for the template; nothing reads it.
  int AliveCount = 0;

  /// Drops every entry that is gone or dead, then appends `spider` unless already listed.
  void AddToList(SpiderController* spider);
  /// A copy of the list (entries may be gone).
  std::vector<engine::Ref<SpiderController>> GetEnemyList() const { return _enemyList; }
  /// The entries that exist, are active and enabled and are not dead.
  std::vector<SpiderController*> GetAliveEnemyList() const;
  /// Entries that exist and are not dead; enemies still in their spawn sequence (inactive)
  /// count.
  int GetAliveEnemyCount() const;
  /// Another enemy may start spawning.
  bool CanSpawn() const { return GetAliveEnemyCount() < MaxEnemy; }
  /// Destroys every entry that still exists (stale entries stay listed).
  void DestroyAll();
  /// Removes the fighter found on `spider` or below it, when listed.
  void RemoveFromList(engine::GameObject* spider);

  bool wantsUpdates() const override { return false; }
};

}  // namespace game
