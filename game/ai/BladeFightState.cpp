/*
 * Runs a fighter that holds an energy blade as two timed phases, chasing and keeping away, with a
 * random roll for a special attack on each update. Chase steers and flips the phase when its
 * deadline passes, then RollSpecialAttack may hand control to a sequence in SpiderAI. While
 * isSpecialAttack is set, UpdateState neither steers nor rolls, until that sequence calls back.
 */
#include "game/ai/BladeFightState.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/BaseBlade.h"
#include "game/weapons/ParticleBlade.h"
#include "game/weapons/ParticleBlade2Direction.h"
#include "game/weapons/Weapon.h"

namespace game {

void BladeFightState::SetAILevel(float amount) {
  // An amount of 0.5 gives 3.5 s away, 5.5 s of chase and 14 percent a second.
  cooldownTrace = 5.0f - 3.0f * amount;
  traceDuration = 3.0f + 5.0f * amount;
  chanceSpecialAttack = 5.0f + 18.0f * amount;
}

bool BladeFightState::IsFightingBlade(const Weapon* weapon, BladeKind* kind) {
  if (!weapon) return false;
  // Exactly these two kinds: a weapon derived from them is not fought with as a blade.
  const std::type_info& type = typeid(*weapon);
  if (type != typeid(ParticleBlade) && type != typeid(ParticleBlade2Direction)) return false;
  // The exact type check above is what makes this cast valid. When the function returns false,
  // `kind` is left as the caller set it.
  if (kind)
    *kind = static_cast<const BaseBlade*>(weapon)->bladeType == BladeType::TwoD ? BladeKind::TwoD
                                                                                : BladeKind::OneD;
  return true;
}

void BladeFightState::UpdateState() {
  SpiderController* self = _spiderController();
  if (!self || !self->weaponManager || !_spiderMoveHelper()) return;
  SpiderController* target = self->GetNearestEnemy();
  Weapon* blade = self->weaponManager->equippedWeapon.get();
  targetEnemy = target;
  equippingWeapon = blade;
  BladeKind kind = BladeKind::OneD;
  if (!target || !blade || isSpecialAttack || !IsFightingBlade(blade, &kind)) return;
  Chase(*target, *blade, engine::Time::time());
  RollSpecialAttack(*target, kind);
}

void BladeFightState::Chase(SpiderController& target, Weapon& blade, float now) {
  SpiderMoveHelper& move = *_spiderMoveHelper();
  if (canTracing) {
    move.MoveToTarget(target.GetPosition(), blade.GetAttackRange());
    // Each flip sets the deadline of the phase it starts, and the new phase steers from the next
    // update. Both deadlines are game times, so they also run out during a special attack.
    if (now > stopTracingTime) {
      canTracing = false;
      nextTimeTracing = now + cooldownTrace;
    }
  } else {
    move.KeepRangeWithTargetSpider(&target, 100.0f);
    if (now > nextTimeTracing) {
      canTracing = true;
      stopTracingTime = now + traceDuration;
    }
  }
}

void BladeFightState::RollSpecialAttack(SpiderController& target, BladeKind kind) {
  // One draw per physics step over 100 / step: a chance of chanceSpecialAttack percent a second.
  const float r = engine::Random::Range(0.0f, 100.0f / engine::Time::fixedDeltaTime());
  // With a 0.02 s step the draw runs from 0 to 5000, so a chance of 14 passes in 0.28 percent of
  // steps, about 14 percent over 50 steps.
  if (r >= chanceSpecialAttack) return;
  auto done = [this] { isSpecialAttack = false; };
  if (kind == BladeKind::OneD) {
    engine::Log::Info("Special Attack Blade 1");
    // A refused start returns false, which leaves the flag clear so the next update can chase and
    // roll again.
    isSpecialAttack = ai->specialAttackBlade1(&target, done);
  } else {
    engine::Log::Info("Special Attack Blade 2");
    isSpecialAttack = ai->specialAttackBlade2(done);
  }
}

}  // namespace game
