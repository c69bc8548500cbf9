// The queries of SpiderController that the AI, the weapons and the match controller use.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/WorldGround.h"
#include "game/fighter/IFighterWeapon.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/ISpawnedWeaponRegister.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Vector2;

// These three answer false when the component they ask is absent, so a fighter without a health
// system never counts as dead.
bool SpiderController::IsDead() const { return health && health->dead; }
bool SpiderController::IsStunned() const { return health && health->stunned; }
bool SpiderController::IsGrounded() const { return bodyStabilizer && bodyStabilizer->grounded; }

bool SpiderController::IsStandingUpright() const {
  // Signed: a negative offset (clinging under a ceiling) counts as upright.
  return bodyStabilizer && bodyStabilizer->grounded && bodyStabilizer->currentRotationOffset < 50.0f;
}

bool SpiderController::IsHaveWeapon() const { return GetCurrentWeapon() != nullptr; }

IFighterWeapon* SpiderController::GetCurrentWeapon() const {
  return weaponManager ? weaponManager->GetEquippedWeapon() : nullptr;
}

// Runs from 0 to 100, not 0 to 1: 45 of 60 points gives 75. The test on the maximum avoids a
// division by zero.
float SpiderController::GetHealthPercent() const {
  if (!health || health->MaxHealth() <= 0.0f) return 0.0f;
  return health->CurrentHealth() * 100.0f / health->MaxHealth();
}

float SpiderController::GetAttackRange() const {
  IFighterWeapon* w = GetCurrentWeapon();
  return w ? w->GetAttackRange() : 60.0f;
}

// The health system's node is what SetPosition and the teleport move, so it is preferred to the
// controller's own transform.
Vector2 SpiderController::GetPosition() const {
  return health ? health->transform().position() : transform().position();
}

// The node's right axis serves as up: a fighter upright in the world has this node turned by 90
// degrees.
Vector2 SpiderController::GetUpDirection() const {
  return health ? health->transform().right() : transform().right();
}

Vector2 SpiderController::GetAimPosition() const {
  return aimPosition ? aimPosition->transform().position() : GetPosition();
}

float SpiderController::GetDistanceTo(Vector2 target) const {
  return Vector2::Distance(GetPosition(), target);
}

// Returns a fresh vector of plain pointers that the caller may change. Entries are not filtered,
// so the caller must expect null and dead fighters.
std::vector<SpiderController*> SpiderController::GetPlayerPools() const {
  std::vector<SpiderController*> out;
  out.reserve(enemyList.size());
  for (const auto& e : enemyList) out.push_back(e.get());
  return out;
}

SpiderController* SpiderController::GetNearestEnemy() const {
  SpiderController* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  const Vector2 me = GetPosition();
  // Straight over the list (every armed fighter asks every step; no copy of it).
  for (const auto& ref : enemyList) {
    SpiderController* e = ref.get();
    // The list may hold this fighter itself, which would otherwise win at distance zero.
    if (!e || e == this || !e->isActiveAndEnabled() || e->IsDead()) continue;
    const float d = Vector2::Distance(me, e->GetPosition());
    if (d < bestDistance) {  // strict: the earlier entry wins a tie
      bestDistance = d;
      best = e;
    }
  }
  return best;
}

// Returns null if nothing fits within the radius. ignoreGround lets a caller leave out one ground,
// for instance the one it is on, and get the next nearest.
WorldGround* SpiderController::GetNearestGround(Vector2 from, float radius,
                                                const WorldGround* ignoreGround) const {
  WorldGround* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(from, radius, worldLayerMask)) {
    WorldGround* ground = c->GetComponent<WorldGround>();
    if (!ground || ground == ignoreGround) continue;
    // Measured to the nearest point of the collider, not to its centre, so a wide floor 2 units
    // away beats a small block 5 units away wherever their centres lie.
    const float d = Vector2::Distance(c->ClosestPoint(from), from);
    if (d < bestDistance) {  // strict: the earlier collider wins a tie
      bestDistance = d;
      best = ground;
    }
  }
  return best;
}

WorldGround* SpiderController::GetStandingGround() const {
  const Vector2 at = GetPosition();
  // The last answer is reused while the position is exactly the same. standingOnGround_ tells two
  // empty results apart: if the last search found nothing, that still holds, but if it found a
  // ground that has since gone, the search runs again.
  const bool fresh = standingAt_ && *standingAt_ == at && (standingGround_ || !standingOnGround_);
  if (!fresh) {
    standingGround_ = GetNearestGround(at, 30.0f, nullptr);
    standingOnGround_ = standingGround_.get() != nullptr;
    standingAt_ = at;
  }
  return standingGround_.get();
}

// Falls back to the fighter's own position when there is no ground within 50 units, so a caller
// that must know the difference has to compare the two.
Vector2 SpiderController::GetClosestPointGround() const {
  const Vector2 p = GetPosition();
  WorldGround* ground = GetNearestGround(p, 50.0f, nullptr);
  return ground && ground->col ? ground->col->ClosestPoint(p) : p;
}

Weapon* SpiderController::GetNearestWeaponCanPickUp() const { return GetNearestWeaponCanPickUp(nullptr); }

// skip returns true for a weapon to pass over, and an empty function skips none. Without a current
// register, or with no weapon that fits, the result is null.
Weapon* SpiderController::GetNearestWeaponCanPickUp(const std::function<bool(const Weapon*)>& skip) const {
  const ISpawnedWeaponRegister* register_ = ISpawnedWeaponRegister::Current();
  if (!register_) return nullptr;
  Weapon* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  const Vector2 me = GetPosition();
  for (ISpawnedWeapon* entry : register_->GetCanPickupWeaponList()) {
    // The list holds interface pointers, so each entry is cast across to its component to reach
    // the Weapon beside it; an entry that is not a component is passed over.
    auto* component = dynamic_cast<engine::Component*>(entry);
    Weapon* w = component ? component->GetComponent<Weapon>() : nullptr;
    // A weapon still waiting to appear (inactive) cannot be taken yet.
    if (!w || w->currentAmmo <= 0.0f || !w->gameObject().activeInHierarchy() || (skip && skip(w))) continue;
    const float d = Vector2::Distance(me, w->transform().position());
    if (d < bestDistance) {  // strict: the earlier entry wins a tie
      bestDistance = d;
      best = w;
    }
  }
  return best;
}

bool SpiderController::CheckRaycastHitLayer(Vector2 start, Vector2 end,
                                            engine::LayerMask targetLayerMask) const {
  // Split into direction and length so the ray stops at end: from (0, 0) to (3, 4) it runs along
  // (0.6, 0.8) for 5 units.
  const Vector2 d = end - start;
  return static_cast<bool>(engine::Physics2D::Raycast(start, d.normalized(), d.magnitude(), targetLayerMask));
}

}  // namespace game
