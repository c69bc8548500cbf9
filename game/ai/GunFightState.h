#pragma once
#include "engine/core/Ref.h"
#include "game/ai/SpiderFightingBaseState.h"

namespace game {

class BaseGun;
class Weapon;

/// Holding a gun (or anything else that is not a blade): close in to the gun's range, fire a
/// volley when the line to the target is clear, then keep the range while cooling down. A
/// grenade or a mine is thrown at the target instead of fired.
class GunFightState : public SpiderFightingBaseState {
 public:
  float attackRangeMultiply = 1.0f;
  /// Seconds between two volleys.
  float shootingCooldown = 5.0f;
  engine::Ref<SpiderController> targetEnemy;
  engine::Ref<BaseGun> equippingWeapon;
  /// Game time after which the next volley may start.
  float canAttackTime = 0.0f;
  /// A volley (or a throw) is running.
  bool shooting = false;

  /// attackRangeMultiply = 1 + amount; shootingCooldown = 4 - 3 x amount.
  void SetAILevel(float amount) override;
  void EnterState() override { shooting = false; }
  void ExitState() override { shooting = false; }
  void UpdateState() override;
  const char* Name() const override { return "GunFightState"; }

 private:
  void Attack(SpiderController& target, Weapon& weapon, BaseGun* gun);
  void AttackDone();
};

}  // namespace game
