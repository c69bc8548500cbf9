#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/common/GameplayStat.h"
#include "game/common/IngameChallenge.h"
#include "game/common/Singleton.h"
#include "game/data/EquipmentProperty.h"
#include "game/match/MatchPhase.h"
#include "game/progression/MissionType.h"

namespace game {

class Map;
class SpiderController;
class CatalogueWeapon;

/// Runs the game's main loop in the gameplay scene. At start-up it routes the player to the
/// menu; for each level it builds the arena, drops the player's fighter in frozen, lets the
/// player choose a weapon, counts down, lets enemies in, keeps the match points, offers one
/// revival when the player dies and ends the level in a win or a loss, reporting the level's
/// statistics. Every fighter, the player's and the enemies', is made from `spiderPrefab` and
/// configured here with the numbers that scale with the player's level.
class GameController : public Singleton<GameController> {
 public:
  static constexpr float BASE_POINT = 150.0f;
  static constexpr float POINT_KILL = 100.0f;
  static constexpr float POINT_ASSIST = 60.0f;

  // --- template values ---
  /// Layers of world geometry, for ray tests against the world.
  engine::LayerMask worldLayers;
  /// Template every fighter is made from.
  std::string spiderPrefab = "Fighter";
  /// Level progress (0..1, level / 200) to the factor of 1000 the target adds (without keys:
  /// the straight line).
  engine::AnimationCurve curveIncreasePoint;

  // --- state ---
  /// The player's current fighter (replaced on revival).
  engine::Ref<SpiderController> player;
  engine::Ref<Map> currentPlayingMap;
  /// The revival offer of this level has been made.
  bool IsShowRevival = false;
  /// The player's statistics, carried over to the revived fighter.
  GameplayStatPtr savedStat = std::make_shared<GameplayStat>();
  /// The weapon the controller made for the player from the profile's choice.
  engine::Ref<engine::GameObject> equippingWeapon;

  /// What the end screen tells of the level just ended.
  struct LevelSummary {
    int kills = 0;
    float damage = 0.0f;
    /// Game seconds from "Fight!" to the end (0 when the fight never began).
    float seconds = 0.0f;
  };
  LevelSummary lastLevel;

  /// (points / target, isInstant) whenever the points are set; the progress bar listens.
  engine::Event<float, bool> OnProgressPointChange;
  /// Raised with the new phase at every change of phase; the scenarios, the tests and the
  /// level bot follow a match through it.
  engine::Event<MatchPhase> OnPhaseChange;

  /// Reads the template values: "spiderPrefab", "worldLayers", "curveIncreasePoint".
  void Configure(const engine::JsonReader& values);

  // --- points ---
  float currentMatchPoint() const { return _currentMatchPoint; }
  /// Sets the points and raises OnProgressPointChange.
  void SetCurrentMatchPoint(float value);
  /// 1000 x the curve at clamp(level / 200, 0, 1), plus 150; follows the stored level.
  float TargetPoint() const;
  bool IsEnoughPoints() const { return _currentMatchPoint >= TargetPoint(); }
  bool isEndGame() const { return _isEndGame; }
  MatchPhase phase() const { return _phase; }

  // --- the numbers that scale with the level ---
  static float TargetPointFor(int level, const engine::AnimationCurve& curve);
  static float PlayerBaseHealth(int level) { return static_cast<float>(level * 2 + 300); }
  static float EnemyBaseHealth(int level) { return static_cast<float>(level * 2 + 100); }
  static float EnemySpeedLimit(int level) { return static_cast<float>(level + 150); }
  /// "play_" + level / 10 written with at least three digits ("play_000" for levels 1..9).
  static std::string PlayEventName(int level);

  // --- operations ---
  /// The menu's play button.
  void PlayPlay();
  /// The end screen's continue: tear down, then the next level.
  void ContinuePlay();
  /// Destroys the arena, the player's fighter, every enemy and spawned weapon, the decals and
  /// the background; stops a level sequence still running.
  void DestroyOld();
  SpiderController* SpawnPlayer(engine::Vector2 position);
  SpiderController* SpawnEnemy(engine::Vector2 position, bool pushEventDie);
  /// Every fighter's death reaches this.
  void OnSpiderDie(SpiderController* caller, SpiderController* attacker);
  /// Freezes every enemy now and unfreezes them `time` seconds later (a second freeze restarts
  /// the timer).
  void FreezeAllEnemy(float time);
  void FreezeAllEnemy();
  void DeFreezeAllEnemy();
  /// A timed freeze of the enemies (the freeze item's) is running: an enemy that arrives now
  /// joins it until the thaw.
  bool IsTimedFreezeOn() const { return IsInvoking("DeFreezeAllEnemy"); }
  /// The profile's weapon choice changed: the player's fighter gets that weapon.
  void EquipWeaponForPlayer();
  /// The player's chosen weapon built from its template and put in the weapon hand; null when
  /// the kind has no template.
  engine::GameObject* MakePlayerWeapon(SpiderController& p, const CatalogueWeapon& weapon);
  /// The profile's outfit choice changed: the player's fighter wears it.
  void EquipEquipmentForPlayer(EquipmentProperty::EquipmentType type, int id);
  /// Offers the daily reward through `dailyRewardCheck`, then shows the menu.
  void CheckDailyReward();
  /// The daily reward screen's check, set by the scene that holds one: it offers today's
  /// reward and calls its argument once that screen has hidden (at once when there is nothing).
  std::function<void(std::function<void()> onHide)> dailyRewardCheck;
  void ShowMenu();
  /// Ends the level in a win once the target is reached and no enemy is left.
  void CheckEndGame();
  /// Builds the level's arena with a map and a style dealt from the profile.
  void CreateMap();
  /// Reports the player's statistics to the missions and the battle pass.
  void UpdateStat();
  /// The player's statistics of this level (kept across a revival and a death).
  GameplayStat PlayerStat() const;

  /// A map id drawn as the level asks (easy maps below level 10), retried until the catalogue
  /// knows it; after ten draws id 0. `draw` deals one id.
  static int ChooseMapId(int level, const std::function<int()>& drawEasy, const std::function<int()>& drawAll,
                         const std::function<bool(int)>& known);

  /// What the gameplay scene's start does for the progression: the battle pass and the
  /// missions loaded, then today's daily missions dealt or restored.
  static void LoadProgression();

  void LoadOnceTime() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence PlayFromMenu();
  engine::Sequence CreateGame();
  engine::Sequence StartGame();
  void showRevival();
  void OnRevivalAnswer(bool isRevival);
  engine::Sequence revival();
  engine::Sequence EndGame(bool isWin);
  void StartLevelSequence(engine::Sequence seq);
  void ShowWeaponChoice();
  void ShowChallenges();
  /// The stand-in's challenges with the player's running count as progress.
  std::vector<IngameChallenge> LiveChallenges() const;
  /// The part of a mission's count the running statistics add before they are reported.
  static int64_t LiveProgress(const GameplayStat& stat, MissionType type);
  void RecordLevelSummary();
  void SubscribeDeath(SpiderController* spider);
  void SetPhase(MatchPhase phase);
  void ShowTime(const std::string& text, float duration);

  float _currentMatchPoint = 0.0f;
  bool _statReported = false;
  float _fightStartTime = -1.0f;
  float _fightEndTime = 0.0f;
  bool _isEndGame = false;
  MatchPhase _phase = MatchPhase::Menu;
  std::vector<engine::SequenceHandle> levelSequences_;
  std::vector<engine::Subscription> deathSubscriptions_;
  engine::Subscription equipWeaponSub_, equipOutfitSub_;
  /// The current player's freeze item.
  engine::Subscription freezeItemSub_;
};

}  // namespace game
