#include "game/ai/GunFightState.h"

#include "engine/core/Time.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/BaseGun.h"

namespace game {

using engine::Vector2;

namespace {
// Out of range, the fighter closes in to this share of its range: the planner holds anywhere
// within 10 % of the distance it is given, and holding at 1.1 x the range would leave it
// standing out of range for ever.
constexpr float kApproach = 0.9f;
}  // namespace

void GunFightState::SetAILevel(float amount) {
  attackRangeMultiply = 1.0f + amount;
  shootingCooldown = 4.0f - 3.0f * amount;
}

void GunFightState::UpdateState() {
  SpiderController* self = _spiderController();
  SpiderMoveHelper* move = _spiderMoveHelper();
  if (!self || !move || !self->weaponManager) return;
  SpiderController* target = self->GetNearestEnemy();
  Weapon* weapon = self->weaponManager->equippedWeapon.get();
  targetEnemy = target;
  if (!target || !weapon) return;
  BaseGun* gun = dynamic_cast<BaseGun*>(weapon);
  equippingWeapon = gun;

  const Vector2 targetPosition = target->GetPosition();
  const float d = self->GetDistanceTo(targetPosition);
  if (shooting) return;  // the volley steers until it calls back
  if (engine::Time::time() < canAttackTime) {
    move->KeepRangeWithTargetSpider(target, target->GetAttackRange() * 0.8f);
    return;
  }
  const float range = weapon->GetAttackRange() * attackRangeMultiply;
  if (d >= range) {
    move->MoveToTarget(targetPosition, range * kApproach);
    return;
  }
  // In range: fire when nothing blocks the shot (a wall only matters from here, so the ray is
  // cast only here).
  const bool throughWalls = gun && gun->canShotThroughWall;
  if (throughWalls ||
      !self->CheckRaycastHitLayer(weapon->GetPosition(), targetPosition, ai->platformLayerMask))
    Attack(*target, *weapon, gun);
  else
    move->MoveToTarget(targetPosition, 40.0f);
}

void GunFightState::Attack(SpiderController& target, Weapon& weapon, BaseGun* gun) {
  shooting = true;
  if (gun)
    shooting = ai->DoShoot(&target, gun, 0.1f, 1.0f, [this] { AttackDone(); });
  else
    shooting = ai->DoThrow(&target, &weapon, [this] { AttackDone(); });
}

void GunFightState::AttackDone() {
  shooting = false;
  canAttackTime = engine::Time::time() + shootingCooldown;
}

}  // namespace game
