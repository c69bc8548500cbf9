#pragma once
#include <string>

#include "engine/core/Sequence.h"
#include "engine/physics/LayerMask.h"
#include "game/weapons/SingleShotGunReload.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The charge gun: a press starts a charge-up, seen as its aiming line swelling over
/// `chargeDuration`; 0.1 s later one piercing line shot hits everything along `distanceRange`,
/// walls included (each fighter once, whatever number of its limbs lie on the line), then it
/// reloads like the reloading guns.
class XGun : public SingleShotGunReload {
 public:
  /// What the shot hits.
  engine::LayerMask layerMask;
  /// Lit while held.
  engine::Ref<engine::GameObject> magLight;
  engine::Ref<engine::AudioSource> preSound, shootSound;
  /// Push of the shot.
  float force = 60.0f;
  /// The aiming line's template width multiplier.
  float baseSizeLaser = 1.0f;
  /// The shot's template (a line of the shot's length that fades).
  std::string shotEffect;
  /// The aiming line that swells during the charge.
  engine::Ref<engine::LineRenderer> renderLaser;
  /// Not used.
  float cooldown = 0.0f;
  /// Made at every point the shot passes through.
  std::string impactEffect;
  /// The shot's length.
  float distanceRange = 300.0f;
  /// Not used.
  float nextShootTime = 0.0f;
  /// The running charge-and-shoot sequence.
  engine::SequenceHandle shoot;

  /// Width the aiming line swells to.
  static constexpr float kFullCharge = 5.0f;

  float chargeDuration();
  void Awake() override;
  void SetProperty() override;
  void SetLaserSize();
  void Equip(WeaponManager* weaponManager) override;
  void UnEquip() override;
  void Reload() override;
  void Shoot() override;
  /// Fighters and other targets the last shot damaged, and shots fired (for checks).
  int lastShotTargets() const { return lastShotTargets_; }
  int shotsFired() const { return shotsFired_; }

 private:
  engine::Sequence ChargeAndShoot();
  void HitTest();
  engine::Ref<engine::GameObject> shotLine_;
  int lastShotTargets_ = 0;
  int shotsFired_ = 0;
};

}  // namespace game
