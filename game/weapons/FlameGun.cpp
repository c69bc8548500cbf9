/*
 * Keeps a flame burning while the trigger is held. Use only records the press in _firing; Update
 * then weighs it against the fuel left and the particle system's state, spends fuel and starts or
 * stops flame and sound together.
 */
#include "game/weapons/FlameGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/DamageOnParticle.h"

namespace game {

void FlameCustomize::SetRange(float range) {
  // A range of 50 gives the main flame 0.5 s of life and the other two 1 s.
  if (mainFlame) mainFlame->main.startLifetime = range / 100.0f;
  if (smallFlame) smallFlame->main.startLifetime = range / 50.0f;
  if (smoke) smoke->main.startLifetime = range / 50.0f;
}

void FlameGun::SetParameter(const std::vector<WeaponParameterData>& parameterDatas) {
  Weapon::SetParameter(parameterDatas);
  if (_flameCustomize) _flameCustomize->SetRange(ParameterValue(WeaponParameterType::FlameRange));
  DisableLaserPointer();
  if (flameParticle)
    if (auto* hurt = flameParticle->GetComponent<DamageOnParticle>())
      hurt->damage = static_cast<float>(damage() / 10);
}

void FlameGun::Update() {
  BaseGun::Update();
  bool emitting = flameParticle && flameParticle->isEmitting();
  if (_firing && currentAmmo > 0.0f) {
    // Fuel burns by the physics step length once per rendered frame.
    SetCurrentAmmo(currentAmmo - engine::Time::fixedDeltaTime());
    // Starting only when nothing is emitted keeps a held trigger from restarting the flame and its
    // sound every frame.
    if (flameParticle && !emitting) {
      flameParticle->Play();
      if (shootSound) shootSound->Play();
    }
    ShakeCamera();
  } else if (flameParticle && flameParticle->isPlaying()) {
    flameParticle->Stop();
    if (shootSound) shootSound->Stop();
  }
}

void FlameGun::Equip(WeaponManager* weaponManager) {
  BaseGun::Equip(weaponManager);
  // A press left over from before must not light the flame in new hands.
  _firing = false;
}

void FlameGun::UnEquip() {
  BaseGun::UnEquip();
  _firing = false;
}

}  // namespace game
