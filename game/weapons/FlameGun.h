#pragma once
#include "game/weapons/BaseGun.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The flame's looks: lifetimes that carry it farther for a longer range.
class FlameCustomize : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> mainFlame;
  engine::Ref<engine::ParticleSystem> smallFlame;
  engine::Ref<engine::ParticleSystem> smoke;
  float value = 0.0f;
  /// Main flame particles live range / 100 s, the small flame and smoke range / 50 s.
  void SetRange(float range);
  bool wantsUpdates() const override { return false; }
};

/// A flamethrower: while held down it burns the physics step length of fuel per frame and
/// its flame particles hurt what they touch.
class FlameGun : public BaseGun {
 public:
  engine::Ref<engine::ParticleSystem> flameParticle;
  engine::Ref<FlameCustomize> _flameCustomize;
  bool _firing = false;
  engine::Ref<engine::AudioSource> shootSound;

  void SetParameter(const std::vector<WeaponParameterData>& parameterDatas) override;
  void Use(bool isPress) override { _firing = isPress; }
  void Update() override;
  void Equip(WeaponManager* weaponManager) override;
  void UnEquip() override;
};

}  // namespace game
