/*
 * Draws weapons toward the fighter with forces applied in the physics step. OnEquip records
 * whether the control asks for it, FixedUpdate then tries a pull on everything in reach and a
 * recall of the last weapon, and both share the same conditions and the same Pull. The outcome is
 * left in _vacuuming, which Update reads to run the sound.
 */
#include "game/fighter/PickUpVacuum.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/GameplayStat.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kPullRadius = 30.0f;
// Share of the way a pulled weapon's velocity turns toward the body each step.
constexpr float kSteer = 0.01f;
}  // namespace

void PickUpVacuum::Awake() {
  if (!weaponManager) weaponManager = GetComponentInParent<WeaponManager>(true);
  if (!healthSystem) healthSystem = GetComponentInParent<SpiderHealthSystem>(true);
  // An empty mask counts as not set; a mask chosen beforehand is kept.
  if (pickupLayerMask == engine::LayerMask::Nothing())
    pickupLayerMask = engine::LayerMask::GetMask({"Pickup"});
}

void PickUpVacuum::Start() {
  if (!spiderController) spiderController = GetComponentInParent<SpiderController>(true);
}

void PickUpVacuum::OnEquip(bool isPress) {
  // The hand's state is sampled only at this call; a release always clears the flag.
  _tryingToVacuum = isPress && weaponManager && weaponManager->tryingToPickupWeapon;
}

// A fighter without a controller counts as alive.
bool PickUpVacuum::Alive() const { return !spiderController || !spiderController->IsDead(); }

// A missing hand counts as not empty, which is why TryRecallLastWeapon can use weaponManager
// without a null check.
bool PickUpVacuum::HandEmpty() const { return weaponManager && !weaponManager->GetEquippedWeapon(); }

Vector2 PickUpVacuum::BodyPosition() const {
  return healthSystem ? healthSystem->transform().position() : transform().position();
}

void PickUpVacuum::FixedUpdate() {
  // Cleared before the death check, so that a dead fighter does not keep the result of its last
  // step.
  _vacuuming = false;
  if (!Alive()) return;
  // Both run: a weapon close by and the recalled one come in together.
  const bool pulled = TryPullClosest();
  const bool recalled = TryRecallLastWeapon();
  _vacuuming = pulled || recalled;
  // The time is added once per step, even when a pull and a recall happen together.
  if (_vacuuming && spiderController && spiderController->stat)
    spiderController->stat->vacuum += engine::Time::fixedDeltaTime();
}

bool PickUpVacuum::TryPullClosest() {
  if (!_tryingToVacuum || !HandEmpty()) return false;
  const Vector2 body = BodyPosition();
  bool pulled = false;
  // A cast of zero length finds what overlaps the circle around the body. Each collider found is
  // pulled, not just the closest one.
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::CircleCastAll(body, kPullRadius, Vector2::right(), 0.0f, pickupLayerMask)) {
    if (!hit.collider) continue;
    const Vector2 at = hit.collider->transform().position();
    const Vector2 n = (body - at).normalized();
    EmitParticle(vacuumPsSmall.get(), at, n);
    EmitParticle(vacuumPsSmall.get(), body, -n);
    if (engine::Rigidbody2D* rb = hit.collider->attachedRigidbody()) Pull(*rb, n);
    pulled = true;
  }
  return pulled;
}

bool PickUpVacuum::TryRecallLastWeapon() {
  if (!_tryingToVacuum || !HandEmpty()) return false;
  Weapon* weapon = weaponManager->lastWeapon.get();
  // The last weapon is recalled only while it still names this hand as its owner.
  if (!weapon || weapon->ownerWeaponManager.get() != weaponManager.get()) return false;
  const Vector2 body = BodyPosition();
  // The pull aims from the grip, so it is the handle that is lined up with the body; without a
  // grip the weapon's own position serves.
  const Vector2 grip = weapon->grip ? weapon->grip->transform().position() : weapon->transform().position();
  const Vector2 n = (body - grip).normalized();
  if (weapon->weaponBody) Pull(*weapon->weaponBody, n);
  EmitParticle(vacuumPs.get(), weapon->transform().position(), n);
  EmitParticle(vacuumPs.get(), body, -n);
  return true;
}

void PickUpVacuum::Pull(engine::Rigidbody2D& rb, Vector2 n) const {
  rb.AddForce(n * vacuumForce * rb.mass());
  const Vector2 v = rb.velocity();
  // Turns the motion toward the body while roughly keeping its speed: velocity (10, 0) with n (0,
  // 1) has the target (0, 10) and becomes (9.9, 0.1).
  rb.SetVelocity(Vector2::Lerp(v, n * v.magnitude(), kSteer));
}

void PickUpVacuum::EmitParticle(engine::ParticleSystem* ps, Vector2 position, Vector2 direction) const {
  if (!ps) return;
  ps->transform().SetPosition(position);
  // The effect hangs on the main body with its up axis along the body's, so the turn from that
  // axis sends the particle along `direction` however the body leans.
  ps->shape.rotation = Vector2::SignedAngle(ps->transform().up(), direction);
  ps->Emit(1);
}

void PickUpVacuum::Update() {
  if (!vacuumSound) return;
  const bool alive = Alive();
  // While the control is held with nothing in reach, neither branch runs, so a loop already
  // playing goes on instead of cutting out between pulls.
  if (alive && _vacuuming) {
    if (!vacuumSound->isPlaying()) vacuumSound->Play();
  } else if (!(alive && _tryingToVacuum)) {
    vacuumSound->Stop();
  }
}

void PickUpVacuum::OnDisable() {
  _vacuuming = false;
  if (vacuumSound) vacuumSound->Stop();
}

}  // namespace game
