#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Weapon;

/// The glow, indicator and floating motion of a weapon lying in the arena: a freshly spawned
/// weapon drifts down slowly and turns until it settles; the indicator shows while it can be
/// taken.
class PickupEffects : public engine::Component {
 public:
  engine::Color particleColor = engine::Color::white();
  engine::Ref<engine::ParticleSystem> particleIndicator;
  engine::Ref<engine::ParticleSystem> particleFloat;
  /// Braking force per unit of mass while floating.
  float floatForce = 0.0f;
  engine::Ref<Weapon> weapon;
  engine::Ref<engine::GameObject> indicatorPosition;
  bool _floatWeapon = true;
  engine::Ref<engine::Rigidbody2D> _weaponRb;
  bool _startedSpinning = false;

  /// Stops the float particles and the floating for good.
  void StopFloat();
  bool floating() const { return _floatWeapon; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace game
