/*
 * Walks the fighter to the nearest free weapon and drops a target that it fails to approach.
 * WeaponToFetch filters out the weapons in givenUp_, and Track measures progress on the one being
 * chased and adds it to that list when time runs out. SpiderAI also calls WeaponToFetch to choose
 * its state, so giving up the last weapon moves the brain out of this one.
 */
#include "game/ai/PickingUpWeaponState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/SpiderController.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Time;

bool PickingUpWeaponState::GaveUp(const Weapon* weapon) const {
  const float now = Time::time();
  return std::any_of(givenUp_.begin(), givenUp_.end(), [&](const auto& entry) {
    return entry.first.get() == weapon && now < entry.second;
  });
}

Weapon* PickingUpWeaponState::WeaponToFetch() const {
  SpiderController* self = _spiderController();
  if (!self) return nullptr;
  if (givenUp_.empty()) return self->GetNearestWeaponCanPickUp();
  return self->GetNearestWeaponCanPickUp([this](const Weapon* w) { return GaveUp(w); });
}

void PickingUpWeaponState::EnterState() { chasing_ = nullptr; }

void PickingUpWeaponState::ExitState() {
  chasing_ = nullptr;
  if (SpiderMoveHelper* move = _spiderMoveHelper()) move->moveQueue = false;
}

bool PickingUpWeaponState::Track(Weapon* weapon, float distance) {
  if (chasing_.get() != weapon) {
    chasing_ = weapon;
    bestDistance_ = distance;
    sinceProgress_ = 0.0f;
    return true;
  }
  // With a best of 100, a distance of 95 is no progress but 91 is. The best stays at 100 until
  // then, so slow gains add up.
  if (distance < bestDistance_ - kProgress) {
    bestDistance_ = distance;
    sinceProgress_ = 0.0f;
    return true;
  }
  if ((sinceProgress_ += Time::fixedDeltaTime()) < kGiveUpAfter) return true;
  const float now = Time::time();
  // Entries that expired or whose weapon is gone are removed only here; GaveUp ignores them until
  // then.
  std::erase_if(givenUp_, [now](const auto& entry) { return !entry.first || now >= entry.second; });
  givenUp_.emplace_back(weapon, now + kLeaveAloneFor);
  chasing_ = nullptr;
  return false;
}

void PickingUpWeaponState::UpdateState() {
  SpiderController* self = _spiderController();
  SpiderMoveHelper* move = _spiderMoveHelper();
  if (!self || !move) return;
  Weapon* weapon = WeaponToFetch();
  if (!weapon) return;
  const engine::Vector2 at = weapon->transform().position();
  if (!Track(weapon, self->GetDistanceTo(at))) {
    move->moveQueue = false;  // the brain picks another weapon, or none, next step
    return;
  }
  move->MoveToTarget(at, 0.0f);
}

}  // namespace game
