#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A turret that shines a beam along its down direction and burns whatever the beam touches:
/// the first thing on `hitLayerMask` takes `damage` and a push away from the turret. Nobody is
/// credited with the hit, so a turret kill never counts as the player's.
///
/// The burn is measured once per physics step and scaled by the step's length, so the damage
/// per second of game time is the same at any frame rate and in slow motion. The beam pushes on
/// every step; the burn adds up and is dealt as one hit every tenth of a second of game time
/// (and when the beam leaves its target), so a fighter under it shows a readable damage number
/// a few times a second rather than a "0" every step.
class LaserTurret : public engine::Component {
 public:
  /// Length of the physics step `damage` is given for (the normal 1/60 s step).
  static constexpr float kReferenceStep = 1.0f / 60.0f;
  /// Distance a hit is looked for along the beam.
  static constexpr float kRayLength = 1000.0f;
  /// Push of one reference step, along the beam.
  static constexpr float kPush = 400.0f;
  /// Game time over which the burn adds up before it is dealt as one hit.
  static constexpr float kBurnTick = 0.1f;

  /// Damage of one reference physics step to what the beam hits (600 a second at 10).
  float damage = 10.0f;
  engine::LayerMask hitLayerMask;
  engine::Ref<engine::LineRenderer> laserbeam;
  engine::Ref<engine::GameObject> startRaycastPoint;
  /// The beam's end marker, a child of the turret.
  engine::Ref<engine::GameObject> endLaser;
  /// Beam length when nothing is hit.
  float maxLaserDistance = 300.0f;
  bool isStart = false;
  engine::Ref<engine::ParticleSystem> lineFX;

  void Awake() override { isStart = true; }
  void FixedUpdate() override;
  void Update() override;

  /// Where the beam ended at the last physics step, and whether it was stopped by something.
  engine::Vector2 beamEnd() const { return _beamEnd; }
  bool beamBlocked() const { return _blocked; }
  /// Physics steps in which the beam burnt something (for checks and the scenario log).
  unsigned burns() const { return _burnCount; }

 private:
  engine::Vector2 BeamStart() const;
  /// Casts the beam and keeps where it ends.
  engine::RaycastHit2D Measure();
  void ShowBeam(bool on);
  void Burn(engine::GameObject& hit, engine::Vector2 point);
  /// Deals the burn added up so far to its target (nothing when it is gone) and starts afresh.
  void DealBurn(engine::Vector2 force, engine::Vector2 point);
  bool Burning(engine::GameObject& hit, engine::Component* fighter) const;

  engine::Vector2 _beamEnd;
  engine::Ref<engine::GameObject> _burnTarget;
  /// The fighter `_burnTarget` belongs to: a beam flickering between its limbs burns it as one.
  engine::Ref<engine::Component> _burnFighter;
  float _burnDamage = 0.0f;
  float _burnTime = 0.0f;
  bool _blocked = false;
  bool _measured = false;
  unsigned _burnCount = 0;
};

}  // namespace game
