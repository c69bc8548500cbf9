/*
 * Sweeps a circle along the path flown since the last check and ends the flight at the first hit
 * that counts. Start makes the first sweep and FixedUpdate the later ones. CheckForCollisions
 * filters the hit, then runs TryDoDamage before StopProjectile, which clears `check` and so ends
 * the sweeping. The stopped object stays in the scene until the lifetime test in FixedUpdate
 * removes it.
 */
#include "game/weapons/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "game/common/IDamageable.h"
#include "game/fighter/SpiderController.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kLifetime = 5.0f;

SpiderController* FighterOf(engine::Rigidbody2D* body) {
  return body ? body->GetComponentInParent<SpiderController>(true) : nullptr;
}

}  // namespace

void Bullet::Awake() {
  spawnTime = engine::Time::time();
  check = true;
}

void Bullet::Start() {
  if (!_cameraImpulseSource) _cameraImpulseSource = GetComponent<engine::ImpulseSource>();
  if (!_projectileBody) _projectileBody = GetComponent<engine::Rigidbody2D>();
  // One unit behind the muzzle, so a wall touching the muzzle is still found.
  _lastPosition = transform().position() - transform().up();
  // A speed within 1 unit of bulletSpeed is left alone: at 200, a body already flying at 199.5
  // keeps its velocity, while a resting one is launched along the up axis.
  if (_projectileBody && std::abs(_projectileBody->velocity().magnitude() - bulletSpeed) > 1.0f)
    _projectileBody->SetVelocity(transform().up() * bulletSpeed);
  // _lastPosition is not advanced here, so the first physics step sweeps the unit behind the
  // muzzle again together with the new path.
  CheckForCollisions();
}

void Bullet::FixedUpdate() {
  if (engine::Time::time() - spawnTime > kLifetime) {
    scene().Destroy(&gameObject());
    return;
  }
  if (check) {
    CheckForCollisions();
    _lastPosition = transform().position();
  }
}

void Bullet::CheckForCollisions() {
  if (!check) return;
  Vector2 now = transform().position();
  Vector2 path = now - _lastPosition;
  float distance = path.magnitude();
  // Without movement there is no path to normalise, so the up axis stands in and the division by
  // zero is avoided.
  Vector2 direction = distance > 0.0f ? path / distance : transform().up();
  engine::RaycastHit2D hit =
      engine::Physics2D::CircleCast(_lastPosition, playerScanRadius, direction, distance, worldLayerMask);
  // Returning here leaves `check` set, so the shot flies on and sweeps again next step; the same
  // goes for a hit on the shooter below.
  if (!hit.collider || !hit.collider->enabled() || hit.collider->isTrigger()) return;
  if (hit.rigidbody && shooter) {
    SpiderController* fighter = FighterOf(hit.rigidbody);
    if (fighter == shooter.get()) return;
    // Looked up once: the damage that follows asks the same of the same body.
    hitFighter_ = {hit.rigidbody, fighter};
  }
  if (_cameraImpulseSource) _cameraImpulseSource->GenerateImpulse();
  TryDoDamage(hit, direction);
  // Emptied before the stop, so these raw pointers are not kept beyond the check that found them.
  hitFighter_ = {};
  StopProjectile(hit);
}

SpiderController* Bullet::HitFighter(engine::Rigidbody2D* body) const {
  // A body other than the remembered one is looked up afresh. With nothing remembered, a null body
  // matches and gives null, as FighterOf would.
  return body == hitFighter_.body ? hitFighter_.fighter : FighterOf(body);
}

void Bullet::TryDoDamage(const engine::RaycastHit2D& hit, Vector2 direction) {
  if (damaged || !hit.rigidbody) return;
  if (shooter && HitFighter(hit.rigidbody) == shooter.get()) return;
  IDamageable* target = WeaponTargets::DamageableOn(hit.rigidbody->gameObject());
  if (!target) return;
  // Set before Damage runs, so a further call for this shot returns at the top.
  damaged = true;
  auto info = MakeDamageInformation(std::to_string(reinterpret_cast<uintptr_t>(this)), damage,
                                    engine::Vector3(direction * power), engine::Vector3(hit.point));
  info->tear = true;
  info->source = shooter ? DamageInformation::DamageSource::Spider : DamageInformation::DamageSource::None;
  target->Damage(info, shooter.get());
}

void Bullet::StopProjectile(const engine::RaycastHit2D& hit) {
  transform().SetPosition(hit.point);
  if (_projectileBody) {
    _projectileBody->SetVelocity({});
    _projectileBody->SetPosition(hit.point);
  }
  if (!impactEffect.empty()) scene().Instantiate(impactEffect, hit.point, transform().rotation());
  check = false;
  if (effectHolder) scene().Destroy(effectHolder.get());
}

// The base stop must come first: it moves the transform to the hit point, where the blast is then
// made. Shooter and damage are handed over after creation, before the explosion's physics step
// reads them.
void BulletExplosion::StopProjectile(const engine::RaycastHit2D& hit) {
  Bullet::StopProjectile(hit);
  if (rocketExplosion.empty()) return;
  engine::GameObject* blast =
      scene().Instantiate(rocketExplosion, transform().position(), transform().rotation());
  if (auto* e = blast ? blast->GetComponent<Explosion>() : nullptr) {
    e->firedBy = shooter;
    e->damage = damage;
  }
}

}  // namespace game
