/*
 * Drives a computer-controlled fighter: each physics step FixedUpdate chooses a state, switches to
 * it if it changed and updates it. States call back through their `ai` pointer to start volleys,
 * throws and blade attacks, which run as sequences across many steps. Those sequences outlive a
 * state change, so they recheck fighter, target and weapon after waits through CanGoOn. The
 * shotting flag keeps volleys and throws from overlapping, and a completion callback tells the
 * state that its attack is over.
 */
#include "game/ai/SpiderAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Ref;
using engine::Time;
using engine::Vector2;

namespace {

// Whole physics steps in `seconds` (the volley and hold lengths are counted in steps, so float
// sums never add or drop one).
int StepsIn(float seconds) {
  // Rounds to the nearest step: 1 s at 0.02 s is 50 steps, even if the float quotient lands just
  // under 50, where truncation would give 49.
  return std::max(0, static_cast<int>(std::lround(seconds / Time::fixedDeltaTime())));
}

}  // namespace

SpiderAI::SpiderAI() {
  for (SpiderFightingBaseState* s : std::initializer_list<SpiderFightingBaseState*>{
           &idleState, &escapingState, &pickingUpWeaponState, &gunFightState, &bladeFightState})
    s->ai = this;
}

void SpiderAI::FindParts() {
  if (!spiderController) spiderController = GetComponentInParent<SpiderController>(true);
  // The search starts at the controller when there is one, so the planner and weapon manager are
  // found even when they sit beside this component and not below it.
  engine::Component* root = spiderController ? static_cast<engine::Component*>(spiderController.get()) : this;
  if (!moveHelper) moveHelper = root->GetComponentInChildren<SpiderMoveHelper>(true);
  if (!weaponManager) weaponManager = root->GetComponentInChildren<WeaponManager>(true);
}

void SpiderAI::Awake() { FindParts(); }

void SpiderAI::Start() {
  FindParts();
  // A starting state is needed because SwitchTo acts only on a change; the first FixedUpdate may
  // replace it.
  currentState = &escapingState;
  currentState->EnterState();
}

void SpiderAI::OnDisable() {
  // Sequences stop with the object; a volley that never called back must not block the next.
  shotting = false;
  // The states' own flags need the same reset, since both return early while theirs is set.
  gunFightState.shooting = false;
  bladeFightState.isSpecialAttack = false;
}

void SpiderAI::SetAILevel(int level) {
  aiLevelAmount_ = std::clamp(static_cast<float>(level) / 100.0f, 0.0f, 1.0f);
  for (SpiderFightingBaseState* s : std::initializer_list<SpiderFightingBaseState*>{
           &idleState, &escapingState, &pickingUpWeaponState, &gunFightState, &bladeFightState})
    s->SetAILevel(aiLevelAmount_);
}

void SpiderAI::FixedUpdate() {
  SpiderController* self = spiderController.get();
  if (!AIAccept || !canFight || !self) return;
  // A stun pauses the brain only: CanGoOn does not test for it, so a running sequence carries on.
  if (self->IsDead() || self->IsStunned() || self->IsFreeze()) return;
  // The switch comes before the update, so a state never acts on a step for which another was
  // chosen.
  SwitchTo(ChooseState());
  currentState->UpdateState();
}

SpiderFightingBaseState* SpiderAI::ChooseState() const {
  const SpiderController& self = *spiderController;
  // The order matters: the enemy test comes first, so later states are entered with a target, and
  // the gun state takes whatever is held that is not a fighting blade.
  if (!self.GetNearestEnemy()) return const_cast<IdleState*>(&idleState);
  if (!self.IsHaveWeapon()) {
    if (pickingUpWeaponState.WeaponToFetch()) return const_cast<PickingUpWeaponState*>(&pickingUpWeaponState);
    return const_cast<EscapingState*>(&escapingState);
  }
  const Weapon* held = weaponManager ? weaponManager->equippedWeapon.get() : nullptr;
  if (BladeFightState::IsFightingBlade(held)) return const_cast<BladeFightState*>(&bladeFightState);
  return const_cast<GunFightState*>(&gunFightState);
}

void SpiderAI::SwitchTo(SpiderFightingBaseState* next) {
  if (next == currentState) return;
  // Leaving a state does not stop its sequence. If a volley is still running when the gun state is
  // entered again, shotting makes DoShoot refuse a second one.
  if (currentState) currentState->ExitState();
  currentState = next;
  currentState->EnterState();
}

void SpiderAI::AimWeapon(Vector2 direction) {
  if (weaponManager) weaponManager->TargetDirection = direction.normalized();
}

void SpiderAI::PressAttack(bool isPress) {
  if (!weaponManager) return;
  if (isPress) ++attackPresses_;
  weaponManager->OnFire(isPress);
}

bool SpiderAI::CanGoOn(const Ref<SpiderController>& target, bool needTarget,
                       const Ref<Weapon>& weapon) const {
  const SpiderController* self = spiderController.get();
  if (!self || self->IsDead() || self->IsFreeze()) return false;
  if (needTarget && (!target || target->IsDead())) return false;
  // Comparing with the equipped weapon also ends a sequence when the fighter has dropped or
  // swapped the weapon it began with.
  return weapon && weaponManager && weaponManager->equippedWeapon.get() == weapon.get();
}

// --- the volley ---------------------------------------------------------------------------

bool SpiderAI::DoShoot(SpiderController* targetEnemy, BaseGun* gun, float shotDelay, float shotDuration,
                       std::function<void()> onShotDone) {
  if (shotting || !targetEnemy || !gun) return false;
  shotting = true;
  ++volleys_;
  StartSequence(ShootSequence(targetEnemy, gun, shotDelay, shotDuration, std::move(onShotDone)));
  return true;
}

engine::Sequence SpiderAI::ShootSequence(Ref<SpiderController> target, Ref<BaseGun> gun, float shotDelay,
                                         float shotDuration, std::function<void()> onShotDone) {
  shotting = true;
  co_await engine::WaitSeconds(shotDelay);
  const Ref<Weapon> weapon = gun.get();
  // Checked before the jump and again after it, because target, gun or shooter may be gone once a
  // wait returns.
  if (CanGoOn(target, true, weapon)) co_await JumpShot(gun);
  if (CanGoOn(target, true, weapon)) {
    if (gun->shotType == BaseGun::WeaponShotType::OneTimeAttack) {
      PressAttack(true);
      co_await engine::WaitFixedStep();
    } else {
      co_await HoldTrigger(target, gun, shotDuration);
    }
  }
  // The release is outside the checks, so a volley cut short does not leave the attack control
  // pressed.
  PressAttack(false);
  // Cleared before the callback, so that the callback finds the brain free for another volley.
  shotting = false;
  if (onShotDone) onShotDone();
}

engine::Sequence SpiderAI::JumpShot(Ref<BaseGun> gun) {
  if (!gun->canJumpShot || engine::Random::Range(0, 100) >= 40 || !moveHelper) co_return;
  const Vector2 up = spiderController->GetUpDirection();
  moveHelper->Jump(up);
  co_await engine::WaitSeconds(0.5f);
  // The gun and planner are tested again after the half second. The web roll follows a passed jump
  // roll, so a gun allowing both gets a web in roughly 0.4 x 0.5 = 20 percent of volleys.
  if (!gun || !moveHelper || !gun->canWebMakerShot || engine::Random::Range(0, 100) >= 50) co_return;
  moveHelper->WebMaker(up);
  co_await engine::WaitSeconds(0.2f);
}

engine::Sequence SpiderAI::HoldTrigger(Ref<SpiderController> target, Ref<BaseGun> gun, float shotDuration) {
  const Ref<Weapon> weapon = gun.get();
  const bool tapping = gun->shotType == BaseGun::WeaponShotType::TriggerAttack;
  const int steps = StepsIn(shotDuration);
  // Far enough in the past that the first step already counts as more than 0.1 s later.
  int lastExtra = -1000000;
  for (int i = 0; i < steps; ++i) {
    if (!CanGoOn(target, true, weapon)) co_return;
    PressAttack(true);
    // Single-shot guns fire on a press: press again once more than 0.1 s has passed.
    if (tapping && static_cast<float>(i - lastExtra) * Time::fixedDeltaTime() > 0.1f + 1e-4f) {
      // With a 0.02 s step, 5 steps make 0.1 s and do not pass, while 6 make 0.12 s and do. The
      // small margin keeps float error from letting the fifth through.
      PressAttack(true);
      lastExtra = i;
    }
    // The gun state does not steer during a volley, so the sequence keeps closing in itself.
    if (moveHelper) moveHelper->MoveToTarget(target->GetClosestPointGround(), gun->AttackRange);
    co_await engine::WaitFixedStep();
  }
  co_await engine::WaitFixedStep();
}

// --- throwing -------------------------------------------------------------------------------

bool SpiderAI::DoThrow(SpiderController* targetEnemy, Weapon* weapon, std::function<void()> onDone) {
  // Shares shotting with DoShoot. On a refusal `onDone` is not called, so the caller must use the
  // return value.
  if (shotting || !targetEnemy || !weapon) return false;
  shotting = true;
  ++volleys_;
  StartSequence(ThrowSequence(targetEnemy, weapon, std::move(onDone)));
  return true;
}

engine::Sequence SpiderAI::ThrowSequence(Ref<SpiderController> target, Ref<Weapon> weapon,
                                         std::function<void()> onDone) {
  shotting = true;
  co_await engine::WaitSeconds(0.1f);
  if (CanGoOn(target, true, weapon)) {
    PressAttack(true);  // a grenade's fuse starts, a mine arms
    co_await engine::WaitFixedStep();
    PressAttack(false);
    co_await engine::WaitSeconds(0.2f);
  }
  // Checked afresh because the weapon may have left the hand during the waits.
  if (CanGoOn(target, true, weapon)) {
    // Thrown a little above the target, so that the arc carries it there.
    const Vector2 to = target->GetAimPosition() - weapon->GetPosition();
    // For a target 100 units straight to the right, the aim is (100, 25), about 14 degrees upward.
    AimWeapon(to + Vector2{0.0f, to.magnitude() * 0.25f});
    weaponManager->ThrowWeapon();
  }
  shotting = false;
  if (onDone) onDone();
}

// --- blade special attacks ------------------------------------------------------------------

bool SpiderAI::specialAttackBlade1(SpiderController* targetEnemy, std::function<void()> onDone) {
  Weapon* blade = weaponManager ? weaponManager->equippedWeapon.get() : nullptr;
  if (!targetEnemy || !blade) return false;
  // Shotting is not consulted here; the blade state's isSpecialAttack is what holds back a second
  // start.
  StartSequence(SpecialAttack1(targetEnemy, blade, std::move(onDone)));
  return true;
}

engine::Sequence SpiderAI::SpecialAttack1(Ref<SpiderController> target, Ref<Weapon> blade,
                                          std::function<void()> onDone) {
  PressAttack(true);
  float hold = engine::Random::Range(1.0f, 2.0f);
  while (hold > 0.0f && CanGoOn(target, true, blade)) {
    if (moveHelper) moveHelper->MoveToTarget(target->GetPosition(), 0.0f);  // charge into it
    hold -= Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  PressAttack(false);
  // Cut short (the target died, the blade or the fighter is gone, or it froze): over at once.
  const int standSteps = CanGoOn(target, true, blade) ? StepsIn(1.0f) : 0;
  // The pause no longer needs a living target, only the fighter and its blade. Clearing moveQueue
  // on each step cancels the charge's last move order.
  for (int i = standSteps; i > 0 && CanGoOn(target, false, blade); --i) {
    if (moveHelper) moveHelper->moveQueue = false;
    co_await engine::WaitFixedStep();
  }
  if (onDone) onDone();
}

bool SpiderAI::specialAttackBlade2(std::function<void()> onDone) {
  Weapon* blade = weaponManager ? weaponManager->equippedWeapon.get() : nullptr;
  if (!blade) return false;
  StartSequence(SpecialAttack2(blade, std::move(onDone)));
  return true;
}

engine::Sequence SpiderAI::SpecialAttack2(Ref<Weapon> blade, std::function<void()> onDone) {
  float hold = engine::Random::Range(2.0f, 4.0f);
  float angle = 0.0f;
  // One random sign for the whole attack, so the spin does not change direction midway.
  const float spin = engine::Random::Range(-1.0f, 1.0f) < 0.0f ? -1.0f : 1.0f;
  while (hold > 0.0f && CanGoOn({}, false, blade)) {
    // A hold of 3 s starts at (4 - 3) x 5 = 5 degrees a step and nears 20 at the end; a hold of 4
    // s starts from 0.
    angle += (4.0f - hold) * spin * 5.0f;  // faster as the hold runs out
    AimWeapon(Vector2Extension::Rotate(Vector2::up(), angle));
    hold -= Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  // Runs after an early end too, otherwise the blade state would stay blocked.
  if (onDone) onDone();
}

}  // namespace game
