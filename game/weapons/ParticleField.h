#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ForceField;

/// The visible blade around a force field: sizes the glowing particles, the lit core and the
/// field together (the blade grows from its base along its up axis) and carries the field's
/// push.
class ParticleField : public engine::Component {
 public:
  /// Not used.
  bool doDamage = false;
  float force = 0.0f;
  /// Particles per second per unit of area.
  int particleEmissionRate = 6;
  engine::Ref<ForceField> forceField;
  engine::Vector2 _size{1, 1};
  engine::Ref<engine::ParticleSystem> _particleSystem;
  /// The lit core drawn along the blade (optional).
  engine::Ref<engine::SpriteRenderer> core;
  float _baseForce = 0.0f;
  /// Not used.
  float _baseLightIntensity = 0.0f;

  void Awake() override;
  void Resize(engine::Vector2 size);
  void ChangeColor(engine::Color color);
  void SetBaseForce(float newForce);
  void ModifyForce(float extraForce);
  void ResetForce();
  engine::Vector2 GetSize() const { return _size; }
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
