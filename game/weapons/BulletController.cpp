/*
 * Runs projectiles put together from components: a core that sweeps for hits and stops once, and
 * listeners that react to the stop. Listeners subscribe to onStop in Awake, and StopProjectile
 * raises it after placing the projectile and before scheduling its removal. The damage dealers
 * read damage, force and shooter from the controller at that moment, so values written after
 * launch still count. BulletAcceleration stands apart and needs only a rigid body.
 */
#include "game/weapons/BulletController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "game/common/IDamageable.h"
#include "game/fighter/SpiderController.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kTimeout = 2.0f;
constexpr float kRemoveAfterStop = 1.0f;

// `from` serves only as the record's id, its address written as a decimal number, so records from
// one dealing component share an id.
DamageInformationPtr TearRecord(const void* from, float damage, Vector2 force, Vector2 point) {
  auto info = MakeDamageInformation(std::to_string(reinterpret_cast<uintptr_t>(from)), damage,
                                    engine::Vector3(force), engine::Vector3(point));
  info->tear = true;
  return info;
}
}  // namespace

void BulletController::Awake() {
  spawnTime = engine::Time::time();
  // The flag is true by default, so the sweeps do nothing until Awake has cleared it.
  stop = false;
}

void BulletController::Start() {
  if (!_cameraImpulseSource) _cameraImpulseSource = GetComponent<engine::ImpulseSource>();
  if (!_projectileBody) _projectileBody = GetComponent<engine::Rigidbody2D>();
  // Starting one unit back gives the first sweep a length and a direction even though the
  // projectile has not moved yet.
  _lastPosition = transform().position() - transform().up();
  CheckForCollisions();
}

void BulletController::FixedUpdate() {
  if (stop) return;
  if (engine::Time::time() - spawnTime > kTimeout) {
    // The empty hit has no collider, so the projectile stops where it is. BulletNormal then finds
    // no body and deals nothing, while BulletAOE still goes off.
    StopProjectile(engine::RaycastHit2D{}, transform().up());
    return;
  }
  CheckForCollisions();
  _lastPosition = transform().position();
}

void BulletController::CheckForCollisions() {
  if (stop) return;
  Vector2 path = transform().position() - _lastPosition;
  float distance = path.magnitude();
  Vector2 direction = distance > 0.0f ? path / distance : transform().up();
  engine::RaycastHit2D hit =
      engine::Physics2D::CircleCast(_lastPosition, scanRadius, direction, distance, worldLayerMask);
  if (!hit.collider) return;
  // The shooter's own body does not stop the projectile; `stop` stays false and the next step
  // sweeps on.
  if (hit.rigidbody && shooter &&
      hit.rigidbody->GetComponentInParent<SpiderController>(true) == shooter.get())
    return;
  if (_cameraImpulseSource) _cameraImpulseSource->GenerateImpulse();
  StopProjectile(hit, direction);
}

void BulletController::StopProjectile(const engine::RaycastHit2D& hit, Vector2 direction) {
  if (stop) return;
  // Set before the listeners run, so a call back into this method returns at the guard and onStop
  // is raised only once.
  stop = true;
  // Must precede onStop, because BulletAOE takes the transform's position as its centre.
  if (hit.collider) transform().SetPosition(hit.point);
  if (_projectileBody) {
    _projectileBody->SetVelocity({});
    if (hit.collider) _projectileBody->SetPosition(hit.point);
  }
  if (effectHolder) scene().Destroy(effectHolder.get());
  if (!hitParticle.empty()) scene().Instantiate(hitParticle, transform().position(), transform().rotation());
  onStop.Invoke(hit, direction);
  scene().Destroy(&gameObject(), kRemoveAfterStop);
}

void BulletMover::Awake() {
  if (!_bulletController) _bulletController = GetComponent<BulletController>();
  if (!_projectileBody) _projectileBody = GetComponent<engine::Rigidbody2D>();
  if (_bulletController)
    subscription_ = _bulletController->onStop.Subscribe(
        [this](const engine::RaycastHit2D& hit, Vector2 direction) { Stop(hit, direction); });
  stop = false;
}

void BulletMover::FixedUpdate() {
  // A factor within 0.001 of 1 counts as no change, and the body is left untouched.
  if (stop || std::fabs(acceleration - 1.0f) < 0.001f || !_projectileBody) return;
  Vector2 v = _projectileBody->velocity();
  float speed = v.magnitude();
  // The limit is tested before multiplying, so the last step may pass it: with a limit of 1000 and
  // a factor of 1.5, 800 becomes 1200 and is then left alone.
  if (speed < maxVelocity) _projectileBody->SetVelocity(v.normalized() * speed * acceleration);
}

void BulletMover::Stop(const engine::RaycastHit2D&, Vector2) { stop = true; }

void BulletNormal::Awake() {
  if (!_bulletController) _bulletController = GetComponent<BulletController>();
  if (_bulletController)
    subscription_ = _bulletController->onStop.Subscribe(
        [this](const engine::RaycastHit2D& hit, Vector2 direction) { TryDealDamage(hit, direction); });
}

void BulletNormal::TryDealDamage(const engine::RaycastHit2D& hit, Vector2 direction) {
  // A collider without a rigid body, such as a fixed wall, takes no damage, and neither does the
  // empty hit of a time-out.
  if (!hit.rigidbody || !_bulletController) return;
  IDamageable* target = WeaponTargets::DamageableOn(hit.rigidbody->gameObject());
  if (!target) return;
  BulletController& c = *_bulletController;
  target->Damage(TearRecord(this, c.damage, direction * c.force, hit.point), c.shooter.get());
}

void BulletAOE::Awake() {
  if (!_bulletController) _bulletController = GetComponent<BulletController>();
  if (_bulletController)
    subscription_ = _bulletController->onStop.Subscribe(
        [this](const engine::RaycastHit2D& hit, Vector2 direction) { ExplosionMini(hit, direction); });
}

// The hit and direction are ignored, so a time-out works like an impact. Full damage goes out per
// collider found, whatever its distance from the centre.
void BulletAOE::ExplosionMini(const engine::RaycastHit2D&, Vector2) {
  if (!_bulletController) return;
  BulletController& c = *_bulletController;
  Vector2 centre = transform().position();
  for (engine::Collider2D* col : engine::Physics2D::OverlapCircleAll(centre, radius, layerCheck)) {
    IDamageable* target = WeaponTargets::DamageableOn(col->gameObject());
    if (!target) continue;
    // The push points from the centre to the collider's nearest point: centre (0, 0), nearest
    // point (3, 4) and force 100 give (60, 80).
    Vector2 n = (col->ClosestPoint(centre) - centre).normalized();
    target->Damage(TearRecord(this, c.damage, n * c.force, col->transform().position()), c.shooter.get());
  }
}

void BulletAcceleration::Awake() {
  if (!_projectileBody) _projectileBody = GetComponent<engine::Rigidbody2D>();
}

void BulletAcceleration::FixedUpdate() {
  if (!_projectileBody) return;
  Vector2 v = _projectileBody->velocity();
  float speed = v.magnitude();
  // No stop flag is consulted here, only the speed: with a limit of 400 and a factor of 1.1, 390
  // becomes 429 and later steps leave it.
  if (speed < maxVelocity) _projectileBody->SetVelocity(v.normalized() * speed * acceleration);
}

}  // namespace game
