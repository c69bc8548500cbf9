#pragma once
#include "game/common/DamageInformation.h"

namespace game {

class SpiderController;

/// Something hits can reach: fighter limbs, a fighter's main body, weapons, obstacles.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  /// Knock-back only. `attacker` may be null.
  virtual void Impact(const DamageInformationPtr& damageInformation, SpiderController* attacker) = 0;
  /// Damage (with its knock-back). `attacker` may be null.
  virtual void Damage(const DamageInformationPtr& damageInformation, SpiderController* attacker) = 0;
  /// The owning fighter, or null.
  virtual SpiderController* Spider() = 0;
  /// True for a fighter's main body.
  virtual bool IsMain() = 0;
};

}  // namespace game
