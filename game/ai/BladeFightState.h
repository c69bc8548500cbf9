#pragma once
#include "engine/core/Ref.h"
#include "game/ai/SpiderFightingBaseState.h"

namespace game {

class Weapon;

/// Holding an energy blade: the held blade's field cuts whatever it touches, so chasing is the
/// attack. Alternates chasing the target for `traceDuration` with keeping 100 units away for
/// `cooldownTrace`, and now and then launches one of the two special attacks (a charge for
/// one-sided blades, a spin for two-sided ones).
class BladeFightState : public SpiderFightingBaseState {
 public:
  /// The two blade kinds the brain fights with, as the blade reports them.
  enum class BladeKind { OneD = 0, TwoD = 1 };

  /// Seconds of keeping away between two chases.
  float cooldownTrace = 5.0f;
  /// Seconds of one chase.
  float traceDuration = 3.0f;
  /// Chance of a special attack, percent per second.
  float chanceSpecialAttack = 5.0f;
  engine::Ref<SpiderController> targetEnemy;
  engine::Ref<Weapon> equippingWeapon;
  bool canTracing = false;
  float stopTracingTime = 0.0f;
  float nextTimeTracing = 0.0f;
  bool isSpecialAttack = false;

  /// cooldownTrace = 5 - 3a; traceDuration = 3 + 5a; chanceSpecialAttack = 5 + 18a.
  void SetAILevel(float amount) override;
  void UpdateState() override;
  const char* Name() const override { return "BladeFightState"; }

  /// The kind of the blade `weapon` is when the brain fights with it as a blade (exactly a
  /// one-sided or a two-sided energy blade); false for anything else.
  static bool IsFightingBlade(const Weapon* weapon, BladeKind* kind = nullptr);

 private:
  void Chase(SpiderController& target, Weapon& blade, float now);
  void RollSpecialAttack(SpiderController& target, BladeKind kind);
};

}  // namespace game
