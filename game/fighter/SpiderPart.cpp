/*
 * Turns a hit on one limb into a push on that limb's rigid body and damage for the whole fighter.
 * Awake looks up the parents that Impact, Damage and the item calls rely on; each use checks for
 * null, so a limb without a controller or health system still takes the push.
 */
#include "game/fighter/SpiderPart.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

void SpiderPart::Awake() {
  _spiderController = GetComponentInParent<SpiderController>(true);
  _health = GetComponentInParent<SpiderHealthSystem>(true);
  if (!_rigidbody2D) _rigidbody2D = GetComponentInParent<engine::Rigidbody2D>(true);
}

void SpiderPart::Impact(const DamageInformationPtr& info, SpiderController* /*attacker*/) {
  if (!info || (_spiderController && _spiderController->IsImmortal())) return;
  if (_rigidbody2D)
    _rigidbody2D->AddForce(engine::Vector2(info->force.x, info->force.y), engine::ForceMode2D::Impulse);
}

void SpiderPart::Damage(const DamageInformationPtr& info, SpiderController* attacker) {
  if (!info) return;
  if (_spiderController && (_spiderController->IsImmortal() || _spiderController->IsDead())) return;
  // The push comes before the force is cut: a force of 10 moves the limb by 10, and the health
  // system receives 4.
  if (_rigidbody2D)
    _rigidbody2D->AddForce(engine::Vector2(info->force.x, info->force.y), engine::ForceMode2D::Impulse);
  if (isHead) {
    if (attacker) attacker->stat->headshot += 1;
    // This changes the caller's record in place, so 20 becomes 30 for every holder, and a second
    // pass would make it 45.
    info->damage *= 1.5f;
  }
  info->critical = isHead;  // a limb hit is never critical, whatever the sender set
  info->force *= 0.4f;
  if (_health) _health->Damage(info, attacker);
}

SpiderController* SpiderPart::Spider() { return _spiderController.get(); }

// A dead fighter's limbs fly on for a while; they take nothing.
bool SpiderPart::CanTakeItem() {
  return _spiderController && _spiderController->canTakeItem && !_spiderController->IsDead();
}

void SpiderPart::TakeItem(ItemType item) {
  if (_spiderController) _spiderController->TakeItem(item);
}

}  // namespace game
