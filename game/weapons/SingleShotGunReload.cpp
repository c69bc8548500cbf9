/*
 * Allows a shot only while loaded, then reloads on a timer. Shoot calls StartReload, which clears
 * _loaded, drops the sight and pulls the gun in; Reload undoes all three. The rocket and shotgun
 * variants change what is fired but share this cycle.
 */
#include "game/weapons/SingleShotGunReload.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/BulletController.h"
#include "game/weapons/DamageOnParticle.h"

namespace game {

void SingleShotGunReload::Awake() {
  BaseGun::Awake();
  _baseOffset = holdOffset;
  _loaded = true;
}

void SingleShotGunReload::Use(bool isPress) {
  if (!isPress) return;
  if (_loaded && currentAmmo > 0.0f)
    Shoot();
  else
    ClickIfEmpty();
}

void SingleShotGunReload::Shoot() {
  ShootNormalProjectile();
  // Comes before the ammunition is taken, so even the last unit is followed by a reload.
  StartReload();
  ConsumeAmmo(1);
}

void SingleShotGunReload::StartReload() {
  if (currentAmmo == 0.0f) return;
  _loaded = false;
  DisableLaserPointer();
  if (reloadSound) reloadSound->Play();
  holdOffset = {0.0f, 0.0f};
  Invoke("Reload", 1.0f / shootingRate(), [this] { Reload(); });
}

void SingleShotGunReload::Reload() {
  _loaded = true;
  // A gun dropped during the reload gets loaded again but keeps its sight off.
  if (equipped) EnableLaserPointer();
  holdOffset = _baseOffset;
}

int Rocket::rocketAcceleration() {
  return static_cast<int>(ParameterValue(WeaponParameterType::RocketAcceleration));
}

void Rocket::Shoot() {
  engine::GameObject* shot = ShootNormalProjectile();
  StartReload();
  ConsumeAmmo(1);
  ConsumeAmmo(1);
  // The parameter is in thousandths above 1: a value of 50 gives 1.05.
  if (shot)
    if (auto* boost = shot->GetComponent<BulletAcceleration>())
      boost->acceleration = static_cast<float>(rocketAcceleration()) / 1000.0f + 1.0f;
}

void Shotgun::SetProperty() {
  SetCurrentAmmo(static_cast<float>(MAXAmmo()));
  // The particles hold their own copy of damage(), written whenever the parameters are set.
  if (shotParticles)
    if (auto* hurt = shotParticles->GetComponent<DamageOnParticle>())
      hurt->damage = static_cast<float>(damage());
}

void Shotgun::Shoot() {
  if (!shotSounds.empty()) {
    auto& sound =
        shotSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shotSounds.size())))];
    if (sound) sound->Play();
  }
  if (muzzleParticles) muzzleParticles->Play();
  if (shotParticles) {
    // Stopped first so that a burst still playing starts over.
    shotParticles->Stop();
    shotParticles->Play();
  }
  ++projectilesFired_;
  ShakeCamera();
  Recoil();
  ConsumeAmmo(1);
  // Runs after the ammunition is taken, unlike in the base class: with none left, StartReload
  // returns at once and the gun stays out.
  StartReload();
}

}  // namespace game
