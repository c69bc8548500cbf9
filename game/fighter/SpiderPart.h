#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/IDamageable.h"
#include "game/common/ITakeableItem.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class SpiderController;
class SpiderHealthSystem;

/// One limb of a fighter as a target: weapons hit it (head shots count extra and are critical)
/// and it hands the damage on to the fighter's health system; in-match items it touches go to
/// the fighter.
class SpiderPart : public engine::Component, public IDamageable, public ITakeableItem {
 public:
  engine::Ref<SpiderController> _spiderController;
  engine::Ref<SpiderHealthSystem> _health;
  engine::Ref<engine::Rigidbody2D> _rigidbody2D;
  bool getHit = false;
  /// True on the head only.
  bool isHead = false;

  /// Knock-back of this limb (nothing while the fighter is immortal).
  void Impact(const DamageInformationPtr& damageInformation, SpiderController* attacker) override;
  /// Knocks the limb, scales the record for a head shot, marks it critical or not, lowers its
  /// force to 40 % and passes it to the health system. Ignored while immortal or dead.
  void Damage(const DamageInformationPtr& damageInformation, SpiderController* attacker) override;
  SpiderController* Spider() override;
  bool IsMain() override { return false; }
  /// The fighter may take items and is alive.
  bool CanTakeItem() override;
  void TakeItem(ItemType item) override;

  void Awake() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
