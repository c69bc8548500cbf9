#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace game {

class Map;
class SpiderController;

/// Endless practice on the training map: the player's fighter comes back 2 s after every death,
/// up to four enemies keep coming and the weapon stands keep weapons at hand. There is no
/// target, no revival offer, no end screen and no reward; the player leaves through the
/// settings' home button. The fighters are made by the match controller.
class TrainingModeController : public Singleton<TrainingModeController> {
 public:
  /// Seconds between the player's fighter going and the next one.
  static constexpr float kRespawnDelay = 2.0f;
  /// Living enemies at once.
  static constexpr int kMaxEnemy = 4;

  /// Kept for the template; the match controller makes the fighters.
  std::string spiderPrefab = "Fighter";
  /// Template of the training arena.
  std::string trainingMapPrefab = "Map/Training";
  engine::Ref<Map> trainingMap;
  /// The player's current fighter.
  engine::Ref<SpiderController> player;

  /// The menu's training button: leaves the menu and starts training ("play_training").
  void Play();
  /// Going home: cancels a pending respawn and destroys the map, the player's fighter, every
  /// enemy and spawned weapon, and the decals.
  void DestroyAll();
  /// The player's fighter died: a new one in 2 s.
  void OnPlayerDie(SpiderController* victim, SpiderController* attacker);
  /// A new player fighter at a player spawn point of the training map (nothing once training
  /// has ended or the map is gone).
  void SpawnPlayer();
  /// Replaces the training map with a fresh one in a style dealt from the profile; its enemies
  /// never report their deaths to the match, so nothing scores and no level ends.
  void CreateMap();

  /// Training is on (from the menu's button to going home).
  bool IsPlaying() const { return playing_; }
  /// Player fighters made since training started (the first one included).
  int spawnCount() const { return spawnCount_; }
  /// A new player fighter is due (the 2 s after the last one went are running).
  bool RespawnPending() const { return IsInvoking("SpawnPlayer"); }

  /// Registers the menu's training button.
  void Start() override;
  /// Watches for a player fighter gone without a death (burst inside a wall, removed).
  void Update() override;

 private:
  engine::Sequence PlayFromMenu();
  engine::Sequence CreateGame();
  /// The player's fighter is gone, dead or burst, and no respawn is pending.
  bool PlayerNeedsRespawn() const;
  void ScheduleRespawn();

  bool playing_ = false;
  int spawnCount_ = 0;
  engine::SequenceHandle playSequence_;
  engine::Subscription deathSub_;
};

}  // namespace game
