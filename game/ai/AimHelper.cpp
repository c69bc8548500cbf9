/*
 * Feeds the weapon manager's TargetDirection once per physics step with the direction from the
 * held weapon to the nearest enemy, turned by an error that wanders at random and decays. Awake
 * looks for the references first and Start retries those still null. FixedUpdate acts only while
 * aiming is set; DisableAim clears that flag and schedules EnableAim to set it again.
 */
#include "game/ai/AimHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Vector2;

void AimHelper::Awake() {
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
  if (!weaponManager) weaponManager = GetComponentInChildren<WeaponManager>(true);
}

void AimHelper::Start() {
  if (!weaponManager) weaponManager = GetComponentInChildren<WeaponManager>(true);
  if (!mainRigid && _spiderController) mainRigid = _spiderController->bodyRigidbody;
  _chooseWeaponPregameUI = IWeaponChoiceView::Current();
}

void AimHelper::SetAccurate(float level) {
  // Level 50 gives 50 x 0.8 + 20 = 60; levels outside 0 to 100 stay at the ends.
  AIaccurate = std::clamp(level * 80.0f / 100.0f + 20.0f, 20.0f, 100.0f);
}

void AimHelper::DisableAim() {
  aiming = false;
  // Without this, a call left pending by an earlier DisableAim would end the new pause early.
  CancelInvoke("EnableAim");
  Invoke("EnableAim", 0.5f, [this] { EnableAim(); });
}

void AimHelper::FixedUpdate() {
  SpiderController* self = _spiderController.get();
  if (!self || self->IsDead()) return;
  if (self->IsFreeze()) {
    if (!_chooseWeaponPregameUI) _chooseWeaponPregameUI = IWeaponChoiceView::Current();
    if (!_chooseWeaponPregameUI || !_chooseWeaponPregameUI->IsShowing()) return;
  }
  if (!aiming || !weaponManager || !weaponManager->equippedWeapon) return;
  Weapon* weapon = weaponManager->equippedWeapon.get();
  stability = 100.0f;
  accurate = std::clamp(weapon->accurate(), 10.0f, 100.0f);
  Vector2 dir{1.0f, 0.0f};
  if (SpiderController* enemy = self->GetNearestEnemy()) {
    dir = (enemy->GetAimPosition() - weapon->GetPosition()).normalized();
    float v = mainRigid ? mainRigid->velocity().magnitude() : 0.0f;
    float r = engine::Random::Range(-1.0f, 1.0f);
    // At speed 100 with accurate 80 and AIaccurate 60 the step is up to 100 x 0.2 x 0.2 + 100 x
    // 0.4 x 0.4 = 20 degrees either way. At rest nothing is added.
    angleError += r * (v * 0.2f * (100.0f - accurate) / 100.0f + v * 0.4f * (100.0f - AIaccurate) / 100.0f);
    angleError *= 0.9f;
    dir = Vector2Extension::Rotate(dir, angleError);
  }
  if (targertAim)
    dir = (targertAim->transform().position() - weaponManager->transform().position()).normalized();
  weaponManager->TargetDirection = dir;
}

}  // namespace game
