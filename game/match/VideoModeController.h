#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"
#include "game/screens/ScreenBack.h"

namespace game {

class Map;
class SpiderController;
class Weapon;

/// The video capture mode: scripted fights outside the level flow, for recording footage. It
/// builds a one-on-one duel on a chosen arena (the enemy fights from where it stands), a duel
/// on one of several prepared arenas, or a group fight of the player against nine enemies, and
/// swaps the player's weapon on a key. Fighters come from the level's fighter template with
/// fixed numbers instead of level-based ones, and fight one another; nothing here scores,
/// touches the profile or the missions.
///
/// Keys (keypad, on the frame they go down): + group fight, − stop it, 1 weapon swap,
/// 2 first duel, 3 duel on a prepared arena, 0 stop whatever runs, 4 refill the group fight.
/// Esc (and a gamepad's Start) stops whatever runs too, for keyboards without a keypad. While a
/// dialog is up over the menu (the daily reward, a message box) only the stops act: a set-up
/// started behind it would be filmed with the dialog on top, as the buttons under it cannot be
/// clicked either.
class VideoModeController : public Singleton<VideoModeController> {
 public:
  /// The fighter slots of the group fight; slot 0 is the player.
  static constexpr int kGroupSlots = 10;
  /// Real seconds before the first duel's and the group fight's enemies start fighting.
  static constexpr float kFightDelay = 4.0f;
  static constexpr float kSubTargetRadius = 40.0f;

  /// Which set-up is running.
  enum class SetUp { None, Duel, PreparedDuel, GroupFight };

  // --- layout values ---
  /// Parent of everything a set-up builds; active while one runs.
  engine::Ref<engine::GameObject> group;
  /// Template every fighter is made from.
  std::string spiderPrefab = "Fighter";
  /// The duels' start points.
  engine::Ref<engine::GameObject> playerPosition, enemyPosition;
  /// Kept for the layout; not read.
  int currentWeaponPlayer = 0, currentWeaponEnemy = 0;
  /// Arena template of the first duel ("Map/<id>").
  std::string mapPrefab;
  /// Prepared arenas of the second duel, present in the scene under `group`, inactive.
  std::vector<engine::Ref<engine::GameObject>> maps;
  /// The style each prepared arena wears (index into the catalogue's styles, -1: its own),
  /// applied again when it is activated so that the sky behind it matches.
  std::vector<int> mapsStyle;
  /// Arena template of the group fight.
  std::string mapMode3;
  /// The group fight's start points, one per slot (slots beyond them stay empty).
  std::vector<engine::Ref<engine::GameObject>> playersPos;
  /// Weapon templates the fighters start with ("Weapon/<id>"): the player's and the enemies'.
  std::string weaponPlayer, weaponEnemy;
  /// Weapon templates the weapon swap draws from.
  std::vector<std::string> vipWeaponMode3;

  // --- state ---
  /// The duels' two fighters.
  engine::Ref<SpiderController> player, enemy;
  /// The arena built by the first duel or the group fight.
  engine::Ref<Map> playingMap;
  /// Weapons made here.
  std::vector<engine::Ref<Weapon>> spawnedList;
  /// A set-up is running.
  bool playing = false;
  /// The group fight's fighters by slot.
  std::vector<engine::Ref<SpiderController>> players;

  // --- operations ---
  /// The first duel on `mapPrefab`: the enemy does not move and starts fighting after 4 s.
  void StartGame();
  void StopGame();
  /// The duel on a prepared arena drawn uniformly; the enemy moves and fights at once.
  void StartGame2();
  /// The same on the prepared arena `index` (a draw outside the list does nothing).
  void StartGame2At(int index);
  void StopGame2();
  /// The group fight on `mapMode3`; its enemies start fighting after 4 s.
  void StartGame3();
  void StopGame3();
  /// Stops whichever set-up runs.
  void StopPlaying();
  /// Gives the player of the running set-up a fresh weapon drawn from vipWeaponMode3, with
  /// raised parameter levels. Nothing without such a player.
  void SwitchWeapon();
  /// Every empty enemy slot of the running group fight gets an enemy that fights at once. The
  /// player's slot is never refilled with an enemy.
  void CheckSpawnEnemy();
  /// Destroys every weapon made here that still exists.
  void DestroyAllWeapon();

  /// The running set-up.
  SetUp running() const { return _running; }
  /// The player of the running set-up (the duel's or slot 0 of the group fight), or null.
  SpiderController* CurrentPlayer() const;
  /// The prepared arena the second duel activated last (-1 before any).
  int preparedArena() const { return _preparedArena; }
  /// A delayed start of the enemies' fighting is pending.
  bool fightStartPending() const { return static_cast<bool>(_fightStart); }

  void Awake() override;
  void Update() override;

 private:
  bool BeginSetUp(SetUp which);
  void EndSetUp(SetUp which);
  void TearDown();
  void BuildArena(const std::string& mapTemplate);
  SpiderController* MakeFighter(engine::Vector2 at);
  void SetUpDuelPair(float baseHealth);
  void MakePlayer(SpiderController& p, float baseHealth);
  SpiderController* MakeGroupEnemy(int slot);
  void Arm(SpiderController& fighter, const std::string& weaponTemplate);
  void StartFightingLater(std::vector<engine::Ref<SpiderController>> fighters);
  engine::Sequence FightAfterDelay(std::vector<engine::Ref<SpiderController>> fighters);
  void CancelFightStart();
  int GroupSlotCount() const;
  void ReadKeys();

  // Esc stops the running set-up (a member, not a second base: the controller's sequences take
  // `this` as the controller itself).
  struct BackHook : ScreenBack {
    explicit BackHook(VideoModeController* owner) : mode(owner) {}
    bool OnBackKey(BackKey key) override;
    bool BackShown() const override { return mode->alive() && mode->_running != SetUp::None; }
    int BackDepth() const override;
    VideoModeController* mode;
  };
  BackHook _backHook{this};

  SetUp _running = SetUp::None;
  int _preparedArena = -1;
  engine::SequenceHandle _fightStart;
};

}  // namespace game
