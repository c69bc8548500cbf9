#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/ai/BladeFightState.h"
#include "game/ai/EscapingState.h"
#include "game/ai/GunFightState.h"
#include "game/ai/IdleState.h"
#include "game/ai/PickingUpWeaponState.h"

namespace game {

class BaseGun;
class SpiderController;
class SpiderMoveHelper;
class Weapon;
class WeaponManager;

/// The brain of a computer-controlled fighter. Every physics step it picks one of five states
/// from what the fighter holds and what lies around it (no enemy; empty hands with or without a
/// weapon to fetch; a blade; anything else) and lets that state steer the movement planner and
/// press the attack control. Gun volleys, throws and the blade special attacks run as timed
/// sequences of their own. One number, the AI level, scales ranges, cooldowns and chances.
class SpiderAI : public engine::Component {
 public:
  SpiderAI();
  SpiderAI(const SpiderAI&) = delete;
  SpiderAI& operator=(const SpiderAI&) = delete;

  SpiderFightingBaseState* currentState = nullptr;
  IdleState idleState;
  EscapingState escapingState;
  PickingUpWeaponState pickingUpWeaponState;
  GunFightState gunFightState;
  BladeFightState bladeFightState;
  engine::Ref<SpiderController> spiderController;
  engine::Ref<SpiderMoveHelper> moveHelper;
  engine::Ref<WeaponManager> weaponManager;
  /// The brain may act. True from the start, so fighters made outside the enemy spawner act
  /// too; the match sets it for every enemy.
  bool AIAccept = true;
  /// Released by its spawner (StartFighting); false until then.
  bool canFight = false;
  /// Layers that block a shot (walls, platforms).
  engine::LayerMask platformLayerMask;
  /// A volley, a throw or nothing: a shooting sequence is running.
  bool shotting = false;

  /// The current state's name ("" before the first step).
  std::string SpiderState() const { return currentState ? currentState->Name() : ""; }

  /// amount = clamp(level / 100, 0, 1), handed to every state.
  void SetAILevel(int level);
  float aiLevelAmount() const { return aiLevelAmount_; }
  void StartFighting() { canFight = true; }
  void StopFighting() { canFight = false; }

  /// Starts the volley at `targetEnemy` with `gun` unless one is running: after `shotDelay`, an
  /// optional jump and web, then the trigger worked the gun's way for `shotDuration` seconds.
  /// `onShotDone` runs at its end, also when it ends early (target, gun or shooter gone, the
  /// shooter dead or frozen). False when refused.
  bool DoShoot(SpiderController* targetEnemy, BaseGun* gun, float shotDelay, float shotDuration,
               std::function<void()> onShotDone);
  /// Arms the held throwable (a grenade or a mine) and throws it at `targetEnemy`; same rules as
  /// DoShoot.
  bool DoThrow(SpiderController* targetEnemy, Weapon* weapon, std::function<void()> onDone);
  /// One-sided blades: hold the blade's charge and run into the target for 1 to 2 s, then stand
  /// for 1 s.
  bool specialAttackBlade1(SpiderController* targetEnemy, std::function<void()> onDone);
  /// Two-sided blades: spin the aim, faster and faster, for 2 to 4 s.
  bool specialAttackBlade2(std::function<void()> onDone);
  /// Points the held weapon along `direction` (normalised).
  void AimWeapon(engine::Vector2 direction);
  /// The attack control, pressed or released.
  void PressAttack(bool isPress);

  /// Attack presses and volleys so far (for the scenarios and tests).
  int attackPresses() const { return attackPresses_; }
  int volleys() const { return volleys_; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  SpiderFightingBaseState* ChooseState() const;
  void SwitchTo(SpiderFightingBaseState* next);
  void FindParts();
  // The shooter can go on: alive, not frozen, and still holding `weapon`; `target` (when one is
  // asked for) exists and lives.
  bool CanGoOn(const engine::Ref<SpiderController>& target, bool needTarget,
               const engine::Ref<Weapon>& weapon) const;
  engine::Sequence ShootSequence(engine::Ref<SpiderController> target, engine::Ref<BaseGun> gun,
                                 float shotDelay, float shotDuration, std::function<void()> onShotDone);
  engine::Sequence JumpShot(engine::Ref<BaseGun> gun);
  engine::Sequence HoldTrigger(engine::Ref<SpiderController> target, engine::Ref<BaseGun> gun,
                               float shotDuration);
  engine::Sequence ThrowSequence(engine::Ref<SpiderController> target, engine::Ref<Weapon> weapon,
                                 std::function<void()> onDone);
  engine::Sequence SpecialAttack1(engine::Ref<SpiderController> target, engine::Ref<Weapon> blade,
                                  std::function<void()> onDone);
  engine::Sequence SpecialAttack2(engine::Ref<Weapon> blade, std::function<void()> onDone);

  float aiLevelAmount_ = 0.0f;
  int attackPresses_ = 0;
  int volleys_ = 0;
};

}  // namespace game
