#pragma once
#include "engine/physics/LayerMask.h"
#include "game/weapons/BaseGun.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A beam gun: while the trigger is held it fires a continuous beam that spends one unit of
/// ammunition every physics step, kicks the cannon back and damages and pushes the first thing
/// along it (never a part of its holder). The cannon is steadied while it fires; its sights
/// show while it is held, ready and not firing.
class LaserCannon : public BaseGun {
 public:
  /// Not used.
  float beamTime = 0.0f, beamCooldown = 0.0f;
  /// Push given to what the beam damages.
  float beamPower = 20.0f;
  /// Not used (the kick uses the recoil parameter).
  float beamRecoil = 0.0f;
  /// Drawn width of the beam; the hit test sweeps a circle of beamWidth / 30.
  float beamWidth = 3.0f;
  engine::Ref<engine::LineRenderer> laserLine;
  engine::LayerMask laserColliderLayers;
  engine::Ref<engine::ParticleSystem> originParticles, impactParticles;
  engine::Ref<engine::GameObject> lights, laserPointers;
  engine::Ref<engine::AudioSource> killSound, readySound, emptySound, beamSound, beamEnd, struggleSound;
  /// Not used.
  float _beamActiveTill = 0.0f;
  /// Stays 0: ready again as soon as the trigger is released.
  float _beamCooldownTill = 0.0f;
  float _mass = 1.0f, _angularDrag = 0.5f;
  engine::Vector2 _beamEnd;
  /// The trigger is held.
  bool isBeam = false;
  static constexpr float LaserPointRadius = 0.25999999046325684f;
  engine::Ref<engine::ImpulseSource> _cameraImpulseSource;

  float shootingRate() override { return 1.0f; }
  /// The LaserTime parameter (the beam lasts as long as the ammunition instead).
  float lazerDuration();
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void Use(bool isPress) override;
  void UnEquip() override;
  void StopBeam();
  /// Beam steps fired so far (for checks).
  int beamSteps() const { return beamSteps_; }

 private:
  void BeamStep();
  void ShowSights(bool show);
  int beamSteps_ = 0;
};

}  // namespace game
