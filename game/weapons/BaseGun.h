#pragma once
#include <string>

#include "game/weapons/Weapon.h"

namespace game {

class AutoFlipGun;

/// The base of every firearm: makes projectiles at the muzzle, kicks the gun and its holder
/// back, shakes the camera, shows the laser sight while held and loaded, and tells the AI how
/// to work its trigger. Families differ only in how a press becomes shots.
class BaseGun : public Weapon {
 public:
  /// How the AI works the trigger.
  enum class WeaponShotType { None = 0, PressAttack = 1, TriggerAttack = 2, OneTimeAttack = 3 };

  /// The AI may fire without a clear line to its target.
  bool canShotThroughWall = false;
  WeaponShotType shotType = WeaponShotType::PressAttack;
  bool canJumpShot = true;
  bool canWebMakerShot = true;
  /// Projectile template (carries a Bullet).
  std::string projectile;
  /// Muzzle flash template.
  std::string muzzleFire;
  engine::Ref<engine::GameObject> laserPointer;
  engine::Ref<engine::AudioSource> emptyClickSound;
  /// Launch speed given to each projectile.
  float bulletSpeed = 200.0f;
  engine::Ref<AutoFlipGun> _autoFlipGun;
  /// The drawn gun, pushed back along the barrel by each shot and eased home (the physical kick
  /// is kept small so that fast guns stay on target; this one is only seen).
  engine::Ref<engine::GameObject> kickPicture;
  /// How far one shot pushes the picture back, units; the push never exceeds three shots'.
  float kickDistance = 1.2f;

  void Awake() override;
  void Equip(WeaponManager* weaponManager) override;
  void UnEquip() override;
  void Update() override;
  virtual void EnableLaserPointer();
  virtual void DisableLaserPointer();
  virtual void ConsumeAmmo(float value);
  virtual void Recoil();
  virtual void ShakeCamera();
  /// One trigger's worth of shots; the families give it meaning.
  virtual void Shoot() {}

  /// A projectile from the muzzle along the aim.
  engine::GameObject* ShootNormalProjectile();
  /// Muzzle flash, recoil and shake, then a projectile at `position` turned by `angle` degrees.
  engine::GameObject* ShootCustomProjectile(engine::Vector2 position, float angle);
  engine::GameObject* SpawnBullet(engine::Vector2 position, float angle);
  void SpawnMuzzleFire();
  /// Plays the empty click when the ammunition is exactly 0.
  void ClickIfEmpty();
  /// Projectiles made so far (for the range and tests).
  int projectilesFired() const { return projectilesFired_; }

 protected:
  engine::Vector2 MuzzlePosition() const;
  int projectilesFired_ = 0;

 private:
  void ShowKick();
  float kick_ = 0.0f;
};

}  // namespace game
