/*
 * Keeps the particles, the force field and the lit core of a blade at one size, colour and push.
 * Awake finds the parts and takes the configured force as the base, which ModifyForce adds to and
 * ResetForce returns to. Each part is optional.
 */
#include "game/weapons/ParticleField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ForceField.h"

namespace game {

using engine::Vector2;

void ParticleField::Awake() {
  if (!forceField) forceField = GetComponent<ForceField>();
  if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
  _baseForce = force;
  if (forceField) forceField->force = force;
}

void ParticleField::Resize(Vector2 size) {
  // Half the length up, so the base stays at the local origin while the tip moves.
  const Vector2 centre{0.0f, size.y / 2.0f};
  if (_particleSystem) {
    _particleSystem->shape.scale = {size.x, size.y};
    _particleSystem->shape.position = centre;
    const float rate = static_cast<float>(particleEmissionRate);
    // Emission follows area within limits: at rate 6, a size of 2 by 10 gives 120 per second,
    // never under 6 or over 6000.
    _particleSystem->emission.rateOverTime = std::clamp(size.x * size.y * rate, rate, 1000.0f * rate);
  }
  if (forceField) forceField->ResizeField(size, centre);
  if (core) {
    core->transform().SetLocalPosition(centre);
    // The capsule is drawn lying along x and turned upright; the lit core reads a little wider
    // than the field so that a blade shows at phone size.
    core->size = {size.y, size.x * 1.6f};
  }
  _size = size;
}

void ParticleField::ChangeColor(engine::Color color) {
  if (_particleSystem) _particleSystem->main.startColor = color;
  if (core) core->color = color;
}

void ParticleField::SetBaseForce(float newForce) {
  _baseForce = newForce;
  force = newForce;
  if (forceField) forceField->force = newForce;
}

void ParticleField::ModifyForce(float extraForce) {
  // Built from the base, so repeated calls replace the extra push rather than add up.
  force = _baseForce + extraForce;
  if (forceField) forceField->force = force;
}

void ParticleField::ResetForce() {
  force = _baseForce;
  if (forceField) forceField->force = _baseForce;
}

}  // namespace game
