#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/match/PreSpawnEffect.h"

namespace game {

class SpiderController;

/// The enemy spawner of a map; its children are the enemy spawn points. While on, it tries to
/// bring in an enemy every 2 s: not while the living (and still spawning) enemies fill the
/// enemy manager's cap, and not once the match points have reached the level's target. An
/// enemy appears behind the pre-spawn effect, waits inactive and frozen for 3 s, then comes
/// alive and is let loose a second later.
class EnemySpawnController : public engine::Component, public IEnemySpawnSwitch {
 public:
  /// Seconds between two spawn attempts; a refused attempt waits as long as a spawn.
  static constexpr float kAttemptInterval = 2.0f;
  /// Seconds between the enemy coming alive and its brain taking over.
  static constexpr float kReleaseDelay = 1.0f;

  /// Enemies made here report their death to the match controller.
  bool pushEventDie = true;
  /// Effect template shown at the spot when a spawn starts.
  std::string preSpawnFX = kPreSpawnFxEnemy;
  bool canSpawn = false;
  /// Kept for the template; nothing reads it.
  float spawnTime = 0.0f;
  /// Index of the last spawn point used.
  int lastSpawnIndex = -1;
  /// Game time of the last spawn attempt.
  float lastSpawnTime = 0.0f;

  void StartSpawn(bool isSpawn) override { canSpawn = isSpawn; }
  /// A random spawn point other than the last one used (the only one when there is just one;
  /// the spawner's own position when it has none).
  engine::Vector2 GetRandomSpawnPosition();
  /// Lets the enemy's brain start fighting.
  static void ReleaseBrain(SpiderController* spider);

  /// Hides the spawn points' markers.
  void OnEnable() override;
  void Update() override;

 private:
  engine::Sequence SpawnEnemySequence(engine::Vector2 position);
  bool warnedSinglePoint_ = false;
};

}  // namespace game
