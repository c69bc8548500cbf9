#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace game {

class Map;
class SpiderController;
class Weapon;

/// The guided tutorial of the very first start. On its own map the player's fighter walks,
/// jumps and shoots a web, picks up a weapon, fires it, throws it and kills a passive enemy;
/// each step shows its hint and completes on a measured action. There is no failure: a fallen
/// fighter comes back 2 s later at the step it had reached. Completion is stored, the closing
/// screen pays the reward and the game goes on to the menu through the completion callback.
class TutorialController : public Singleton<TutorialController> {
 public:
  /// The steps in order; exactly one is current while the tutorial runs.
  enum class Step { Move, JumpAndWeb, Pickup, Attack, Throw, Kill, Done };

  static constexpr float kRespawnDelay = 2.0f;
  /// Distance walked (world units) that completes the first step.
  static constexpr float kMoveDistance = 200.0f;
  /// Shots fired above which the attack step completes (two shots).
  static constexpr int kShotsToAttack = 1;
  static constexpr float kPlayerBaseHealth = 1000.0f;
  static constexpr float kEnemyBaseHealth = 50.0f;
  static constexpr int kEnemySkin = 3;
  /// Seconds unarmed in a weapon step after which the weapons are put back at their places,
  /// even if one still lies somewhere.
  static constexpr float kUnarmedRestockSeconds = 8.0f;

  /// A weapon of the tutorial map: where it lies and which catalogue weapon it is.
  struct WeaponSpot {
    int weaponID = 0;
    engine::Vector2 position;
  };

  /// Marks the tutorial as played at start-up.
  bool skipTutorial = false;
  /// Kept for the template; the match controller makes the fighters.
  std::string spiderPrefab = "Fighter";
  /// One hint per step, shown while the step is current.
  engine::Ref<engine::GameObject> tutMove, tutJump, tutPickup, tutAttack, tutThrow, tutKill;
  /// The tutorial map, inactive under this controller until the tutorial starts.
  engine::Ref<Map> mapTutorial;
  engine::Ref<SpiderController> player, enemy;
  engine::Vector2 playerSpawnPosition, enemySpawnPosition;
  /// Where the tutorial's weapons lie; `weapons` are the ones made there.
  std::vector<WeaponSpot> weaponSpots;
  std::vector<engine::Ref<Weapon>> weapons;
  /// Progress flags (`vaccum` is kept but never consulted).
  bool start = false, move = false, jumpAndWebmaker = false, jump = false, webMaker = false, attack = false,
       pickup = false, throwWeapon = false, vaccum = false, kill = false;
  /// Called after the closing screen.
  std::function<void()> onCompleteTutorial;

  /// Raised with each step as it is completed.
  engine::Event<Step> OnStepDone;

  /// The stored completion flag (preference "IsPlayTutorial" = 1).
  static bool IsPlayTutorial();
  static void SetPlayTutorial(bool played);
  static const char* StepName(Step step);

  /// Runs the tutorial; `onCompleteTutorial` is called once the closing screen is left.
  void StartTutorial(std::function<void()> onCompleteTutorial);
  /// Hides the hints and destroys this controller with everything under it (map, fighters,
  /// weapons).
  void DestroyTutorial();
  /// Destroys the tutorial once it has been played.
  void CheckComplete();
  /// A new player fighter at the spawn spot (the previous one goes first).
  void SpawnPlayer();
  /// Stores completion, takes the controls away and shows the closing screen.
  void CompleteTutorial();

  void DoneMove();
  void DoneJump();
  void DoneWebMaker();
  void DoneAttack();
  void DoneThrow();
  void DonePickupWeapon();
  void DoneVaccum() {}
  void DoneKillEnemy(SpiderController* victim, SpiderController* attacker);
  void PlayerDie(SpiderController* victim, SpiderController* attacker);

  Step CurrentStep() const;
  /// Tutorial enemies made (one more each time one vanished without dying).
  int enemiesMade() const { return enemiesMade_; }
  /// Times the tutorial's weapons were put back.
  int weaponRestocks() const { return weaponRestocks_; }

  /// Destroys itself when the tutorial was played; then applies `skipTutorial`.
  void LoadOnceTime() override;
  /// The step machine, once started and while a player fighter is there.
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void Show(const engine::Ref<engine::GameObject>& hint);
  void HideAllHints();
  /// The hint of `step` is on screen (without hint panels: `step` is the current one).
  bool HintShowing(const engine::Ref<engine::GameObject>& hint, Step step) const;
  void Complete(Step step, const engine::Ref<engine::GameObject>& hint);
  void RunStep(SpiderController& p);
  /// Makes the tutorial's weapons at their spots, active or not.
  void PlaceWeapons(bool active);
  /// When no tutorial weapon is left to pick up (dissolved, emptied, out of the arena) and the
  /// player holds none, or the player has been unarmed for a while, fresh ones with full
  /// ammunition are put back.
  void KeepWeaponsAvailable(SpiderController& p);
  bool AnyWeaponAvailable() const;
  void SpawnEnemy();
  /// A fighter stuck in a wall bursts without a death event: the player comes back, and an
  /// enemy that vanished without dying is replaced.
  void WatchFighters();
  void Adopt(SpiderController* spider);

  bool weaponsActive_ = false;
  float unarmedSince_ = -1.0f;
  int enemiesMade_ = 0;
  int weaponRestocks_ = 0;
  engine::Subscription playerDieSub_, jumpSub_, webSub_, enemyDieSub_;
  std::vector<engine::Subscription> pickupSubs_;
};

}  // namespace game
