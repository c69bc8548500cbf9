/*
 * Turns a shot into its effects and a projectile, and switches the laser sight and picture
 * flipping as the gun is equipped or dropped. ShootCustomProjectile runs muzzle flash, recoil and
 * camera shake, then SpawnBullet passes the gun's damage, speed and shooter to the new object.
 * Recoil also adds to kick_, a purely visual offset that Update eases back to zero. None of these
 * shooting steps uses up ammo; ConsumeAmmo is a separate call.
 */
#include "game/weapons/BaseGun.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/AutoFlipGun.h"
#include "game/weapons/Bullet.h"

namespace game {

using engine::Vector2;

namespace {
// The drawn kick eases home with this rate (1/s) and never exceeds this many shots' push.
constexpr float kKickRecovery = 14.0f;
constexpr float kMaxKickShots = 3.0f;
}  // namespace

void BaseGun::Awake() {
  Weapon::Awake();
  DisableLaserPointer();
  if (!_autoFlipGun) _autoFlipGun = GetComponentInChildren<AutoFlipGun>(true);
}

void BaseGun::Equip(WeaponManager* weaponManager) {
  Weapon::Equip(weaponManager);
  EnableLaserPointer();
  if (_autoFlipGun) _autoFlipGun->autoFlip = true;
}

void BaseGun::UnEquip() {
  Weapon::UnEquip();
  DisableLaserPointer();
  if (_autoFlipGun) _autoFlipGun->autoFlip = false;
}

void BaseGun::Update() {
  // The flag keeps the sight from being switched off again every frame while the gun is empty.
  if (currentAmmo == 0.0f && !_disabled) {
    DisableLaserPointer();
    _disabled = true;
  }
  if (kick_ > 0.0f) {
    // Exponential decay keeps the easing independent of frame rate: at 60 frames per second about
    // 79% remains per frame, so 1.2 becomes about 0.95.
    kick_ *= std::exp(-kKickRecovery * engine::Time::deltaTime());
    // Decay alone would not reach zero in practice; the cut-off ends the easing, and the ShowKick
    // that follows puts the picture exactly home.
    if (kick_ < 0.02f) kick_ = 0.0f;
    ShowKick();
  }
}

void BaseGun::ShowKick() {
  if (kickPicture) kickPicture->transform().SetLocalPosition({0.0f, -kick_});
}

void BaseGun::EnableLaserPointer() {
  if (laserPointer) laserPointer->SetActive(true);
}

void BaseGun::DisableLaserPointer() {
  if (laserPointer) laserPointer->SetActive(false);
}

void BaseGun::ConsumeAmmo(float value) { SetCurrentAmmo(currentAmmo - value); }

void BaseGun::Recoil() {
  float r = recoil();
  Vector2 u = transform().up();
  Vector2 g = grip ? grip->transform().position() : transform().position();
  // Through the gun's own hit handling, so a held gun also knocks its holder and the aim.
  Impact(MakeDamageInformation("recoil", 0.0f, engine::Vector3(-u * r), engine::Vector3(g)), nullptr);
  // Pushes against the aim at the grip rather than the centre of mass, so an offset grip also
  // makes the gun turn.
  if (weaponBody) weaponBody->AddForceAtPosition(-u * r, g, engine::ForceMode2D::Impulse);
  // With the default distance of 1.2, rapid shots build up 1.2, 2.4, 3.6 and then stay at 3.6.
  kick_ = std::min(kick_ + kickDistance, kickDistance * kMaxKickShots);
  ShowKick();
}

void BaseGun::ShakeCamera() {
  if (_cameraImpulse) _cameraImpulse->GenerateImpulse();
}

Vector2 BaseGun::MuzzlePosition() const {
  return point ? point->transform().position() : transform().position();
}

engine::GameObject* BaseGun::ShootNormalProjectile() { return ShootCustomProjectile(MuzzlePosition(), 0.0f); }

engine::GameObject* BaseGun::ShootCustomProjectile(Vector2 position, float angle) {
  SpawnMuzzleFire();
  Recoil();
  ShakeCamera();
  return SpawnBullet(position, angle);
}

engine::GameObject* BaseGun::SpawnBullet(Vector2 position, float angle) {
  // Counted before the checks below, so a shot with no projectile template still adds one.
  ++projectilesFired_;
  if (projectile.empty()) return nullptr;
  engine::GameObject* shot = scene().Instantiate(projectile, position, transform().rotation() + angle);
  if (!shot) return nullptr;
  if (auto* bullet = shot->GetComponent<Bullet>()) {
    // Set on each new object from the gun's values at the moment of firing. An object without a
    // Bullet is returned unchanged.
    bullet->damage = static_cast<float>(damage());
    bullet->bulletSpeed = bulletSpeed;
    if (ownerWeaponManager)
      bullet->shooter = ownerWeaponManager->GetComponentInParent<SpiderController>(true);
  }
  return shot;
}

void BaseGun::SpawnMuzzleFire() {
  if (muzzleFire.empty()) return;
  scene().Instantiate(muzzleFire, MuzzlePosition(), transform().rotation(), &gameObject());
}

void BaseGun::ClickIfEmpty() {
  if (currentAmmo == 0.0f && emptyClickSound) emptyClickSound->Play();
}

}  // namespace game
