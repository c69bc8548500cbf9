#pragma once
#include <vector>

#include "game/weapons/BaseGun.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// One shot, then a reload of 1 s with the gun pulled in to the shoulder and the sight off.
/// Its fire rate is fixed at 1 whatever the parameter says.
class SingleShotGunReload : public BaseGun {
 public:
  engine::Ref<engine::AudioSource> reloadSound;
  bool _loaded = true;
  bool _reloading = false;
  engine::Vector2 _baseOffset;

  void Awake() override;
  float shootingRate() override { return 1.0f; }
  void Use(bool isPress) override;
  void Shoot() override;
  virtual void StartReload();
  virtual void Reload();
  bool loaded() const { return _loaded; }
};

/// A rocket launcher: each shot uses two units and speeds its rocket up per physics step.
class Rocket : public SingleShotGunReload {
 public:
  void Shoot() override;
  /// The RocketAcceleration parameter, whole.
  virtual int rocketAcceleration();
};

/// No projectile: the pellets are particles that hurt what they touch.
class Shotgun : public SingleShotGunReload {
 public:
  std::vector<engine::Ref<engine::AudioSource>> shotSounds;
  engine::Ref<engine::ParticleSystem> muzzleParticles;
  engine::Ref<engine::ParticleSystem> shotParticles;
  void SetProperty() override;
  void Shoot() override;
};

}  // namespace game
