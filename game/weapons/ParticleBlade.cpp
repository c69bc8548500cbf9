/*
 * Turns a press and release into a charged thrust, spread over physics steps. Use only starts or
 * ends the charging; FixedUpdate grows the charge, and fires Discharge once the trigger is up and
 * the minimum is reached. The nonzero _charge is what carries a released tap to its thrust, so
 * clearing it early cancels the thrust.
 */
#include "game/weapons/ParticleBlade.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighter/WeaponManager.h"

namespace game {

using engine::Vector2;

void ParticleBlade::Use(bool isPress) {
  if (isPress)
    Charge();
  else
    FinishCharge();
}

void ParticleBlade::FixedUpdate() {
  if (!BladeStep()) return;
  if (_readyForAbilities) holdOffset = _normalHoldOffset;
  // Dividing by the rate turns charge back into seconds. A release at 0.06 s keeps charging in
  // later steps until t reaches 0.2.
  const float t = chargeRatePerSec > 0.0f ? _charge / chargeRatePerSec : 0.0f;
  if (_charging || (t > 0.0f && t < kShortestCharge))
    IncreaseCharge();
  else if (t >= kShortestCharge)
    Discharge();
  for (const Edge& e : Edges()) CheckDistance(e);
  // Losing the hand counts as a release: the thrust still follows, but only the blade's body is
  // pushed, not a holder.
  if (!equipped && _charging) FinishCharge();
}

void ParticleBlade::Charge() {
  if (_charging || _charge > 0.0f || engine::Time::time() < _onCooldownTill || !_readyForAbilities) return;
  _readyForAbilities = false;
  if (chargeSound) chargeSound->Play();
  if (chargeParticles) chargeParticles->Play();
  _charging = true;
  holdOffset = {-4.0f, 3.0f};  // drawn back
  IncreaseCharge();
}

void ParticleBlade::IncreaseCharge() {
  const float full = maxChargeTime * chargeRatePerSec;
  // Charge grows with the physics step, the rhythm it runs in (not the frame time).
  _charge = std::clamp(_charge + engine::Time::fixedDeltaTime() * chargeRatePerSec, 0.0f, full);
  const float f = std::clamp(full > 0.0f ? _charge / full : 1.0f, 0.1f, 1.0f);
  if (chargeSound) chargeSound->SetVolume(f * _defaultChargeVolume);
  if (chargeParticles) chargeParticles->emission.rateOverTime = f * _defaultChargeEmission;
}

void ParticleBlade::FinishCharge() {
  if (!_charging) return;
  _charging = false;
  _onCooldownTill = engine::Time::time() + kChargeCooldown;
  // With any charge built up the reset is left to Discharge, which schedules it after the thrust.
  if (_charge == 0.0f) ResetBlade();
}

void ParticleBlade::Discharge() {
  const float c = _charge;
  const float full = maxChargeTime * chargeRatePerSec;
  const Vector2 u = transform().up();
  // Takes the charge saved in c, since _charge is zeroed below to keep the next step from
  // discharging again.
  ModifyForce(c);
  if (chargeAttackSound) {
    chargeAttackSound->SetVolume(std::clamp(full > 0.0f ? c / full : 1.0f, 0.1f, 1.0f) *
                                 _defaultChargeAttackVolume);
    chargeAttackSound->Play();
  }
  if (attackWooshSound) attackWooshSound->Play();
  if (equipped && ownerWeaponManager) ownerWeaponManager->AbsorbImpact(u * (c + force), false);
  if (weaponBody) weaponBody->AddForce(u * (c + force) / 4.0f, engine::ForceMode2D::Impulse);
  _charging = false;
  _charge = 0.0f;
  holdOffset = {10.0f, 0.0f};  // thrust forward
  if (chargeSound) chargeSound->Stop();
  if (chargeParticles) chargeParticles->Stop();
  ++thrusts_;
  Invoke("ResetBlade", kThrustSeconds, [this] { ResetBlade(); });
}

}  // namespace game
