#pragma once
#include "engine/core/Math.h"

namespace game {

class SpiderController;

/// A health system seen from outside. Declared for completeness; nothing implements it.
class IHealthSystem {
 public:
  virtual ~IHealthSystem() = default;
  virtual void Impact(engine::Vector3 force, engine::Vector3 point, bool stun,
                      SpiderController* attacker) = 0;
  virtual void Damage(float damage, engine::Vector2 worldPos, engine::Vector3 force, engine::Vector3 point,
                      bool stun, SpiderController* attacker, bool isTear, bool isHeadshot,
                      bool isShowDamage) = 0;
  virtual void Disintegrate() = 0;
};

}  // namespace game
