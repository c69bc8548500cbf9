#include "game/weapons/Explosion.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "game/fighter/SpiderController.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Vector2;

namespace {

// The colliders in reach, held by Ref: a blast that sets off another, or kills a fighter,
// changes the world while the list is walked.
std::vector<engine::Ref<engine::Collider2D>> CollidersInReach(Vector2 centre, float radius,
                                                              engine::LayerMask layers) {
  std::vector<engine::Ref<engine::Collider2D>> out;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, radius, layers))
    out.emplace_back(c);
  return out;
}

DamageInformationPtr BlastRecord(const std::string& id, float damage, const Explosion::Measure& m,
                                 bool hurts) {
  auto info = MakeDamageInformation(id, damage, engine::Vector3(m.direction * m.strength),
                                    engine::Vector3(m.point), hurts);
  info->tear = hurts;
  return info;
}

}  // namespace

void Explosion::Start() {
  const float now = engine::Time::time();
  timeExploy = now;
  _destroyAt = now + destroyAfter;
  _knockbackTill = now + knockBackTime;
  if (!_impulseSource) _impulseSource = GetComponent<engine::ImpulseSource>();
  if (_impulseSource) _impulseSource->GenerateImpulse();
  // The flash is as large as the damage reach, so what a blast hurts is what it shows.
  if (!explosionEffect.empty())
    scene().Instantiate(explosionEffect, engine::Json{{"radius", damageRadius}}, transform().position(),
                        transform().rotation());
  canDealDamage = true;
}

void Explosion::FixedUpdate() {
  const float now = engine::Time::time();
  if (now < timeExploy + kDelay || now > _knockbackTill) return;
  Blast();
}

void Explosion::Update() {
  if (engine::Time::time() > _destroyAt) scene().Destroy(&gameObject());
}

Explosion::Measure Explosion::MeasureCollider(const engine::Collider2D& collider) const {
  const Vector2 o = transform().position();
  Measure m;
  m.point = collider.ClosestPoint(o);
  Vector2 offset = m.point - o;
  m.distance = offset.magnitude();
  if (m.distance < kMinDistance) {
    // The centre lies inside the collider (a grenade in the hand, a mine on a limb): push from
    // the centre toward the collider's body, or straight up when the two coincide.
    const engine::Rigidbody2D* body = collider.attachedRigidbody();
    offset = (body ? body->position() : collider.transform().position()) - o;
    if (offset.magnitude() < kMinDistance) offset = Vector2::up();
  }
  m.direction = offset.normalized();
  const float d = std::max(m.distance, kMinDistance);
  m.strength = knockBackStrength * std::clamp(knockBackRadius / d, 0.0f, 100.0f);
  return m;
}

void Explosion::Blast() {
  if (canDealDamage) DealDamage();
  Push();
}

void Explosion::DealDamage() {
  canDealDamage = false;
  const std::string id = "explosion" + std::to_string(reinterpret_cast<uintptr_t>(this));
  std::unordered_set<IDamageable*> done;
  for (auto& ref : CollidersInReach(transform().position(), knockBackRadius, layers)) {
    if (!ref) continue;
    engine::Collider2D& c = *ref;
    IDamageable* target = WeaponTargets::DamageableAbove(c.gameObject());
    if (!target || !target->IsMain() || done.count(target)) continue;
    Measure m = MeasureCollider(c);
    if (m.distance >= damageRadius) continue;
    done.insert(target);
    ++damages_;
    target->Damage(BlastRecord(id, damage, m, true), firedBy.get());
  }
}

void Explosion::Push() {
  const std::string id = "blast push" + std::to_string(reinterpret_cast<uintptr_t>(this));
  for (auto& ref : CollidersInReach(transform().position(), knockBackRadius, layers)) {
    if (!ref) continue;
    IDamageable* target = WeaponTargets::DamageableOn(ref->gameObject());
    if (!target) continue;
    ++pushes_;
    target->Impact(BlastRecord(id, 0.0f, MeasureCollider(*ref), false), firedBy.get());
  }
}

}  // namespace game
