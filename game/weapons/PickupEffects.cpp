/*
 * Shows when a loose weapon can be taken and slows its first drift. Update matches the indicator
 * to the weapon's state and decides when floating ends; FixedUpdate applies the forces while it
 * lasts. StopFloat is one-way, and Weapon calls it too, on a hit or when dissolving.
 */
#include "game/weapons/PickupEffects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
constexpr float kSpinThreshold = 0.1f;
constexpr float kSpinUpTo = 100.0f;
constexpr float kSpinTorquePerMass = 20.0f;
}  // namespace

void PickupEffects::Start() {
  if (!weapon) weapon = GetComponentInParent<Weapon>(true);
  if (particleIndicator) particleIndicator->main.startColor = particleColor;
  if (particleFloat) particleFloat->main.startColor = particleColor;
  // Read in Start because Weapon::Awake may be what fills in weaponBody.
  if (weapon) _weaponRb = weapon->weaponBody;
}

void PickupEffects::StopFloat() {
  if (particleFloat) particleFloat->Stop();
  _floatWeapon = false;
}

void PickupEffects::Update() {
  if (!weapon) return;
  if (weapon->equipped || weapon->CurrentAmmo() == 0.0f) {
    if (particleIndicator && particleIndicator->isPlaying()) particleIndicator->Stop();
    StopFloat();
  } else if (particleIndicator && !particleIndicator->isPlaying()) {
    particleIndicator->Play();
  }
  if (particleIndicator && indicatorPosition)
    particleIndicator->transform().SetPosition(indicatorPosition->transform().position());
  if (_weaponRb) {
    float spin = std::fabs(_weaponRb->angularVelocity());
    // Floating ends only after a spin has been seen and has died down; without the flag a weapon
    // not yet turning would stop at once.
    if (spin > kSpinThreshold)
      _startedSpinning = true;
    else if (_startedSpinning && _floatWeapon)
      StopFloat();
  }
}

void PickupEffects::FixedUpdate() {
  if (!_floatWeapon || !_weaponRb) return;
  engine::Vector2 v = _weaponRb->velocity();
  if (v.magnitude() <= 1.0f) return;
  float mass = _weaponRb->mass();
  if (_weaponRb->angularVelocity() < kSpinUpTo) _weaponRb->AddTorque(mass * kSpinTorquePerMass);
  // Scaled by mass, so heavy and light weapons brake alike.
  _weaponRb->AddForce(-v.normalized() * floatForce * mass);
}

}  // namespace game
