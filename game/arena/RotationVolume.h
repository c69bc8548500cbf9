#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class JsonReader;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// A rolling sound that follows a body's motion: every frame while `audioSource` plays, its
/// volume eases (a tenth of the way per frame) toward the source's own volume raised by the
/// body's spin (up to 400 degrees/s) and speed (`velocityBoost`), with a little more or less
/// by the body's angle (`rotationVariation`). A source that is not playing is left alone.
/// Grenades carry one, so a grenade rumbles as it rolls.
class RotationVolume : public engine::Component {
 public:
  /// Spin (degrees/s) beyond which it no longer raises the volume.
  static constexpr float kMaxSpin = 400.0f;

  engine::Ref<engine::AudioSource> audioSource;
  float velocityBoost = 1.0f;
  float rotationVariation = 0.0f;
  engine::Ref<engine::Rigidbody2D> rb2D;

  /// Reads the template values "velocityBoost" and "rotationVariation" (optional, range-checked).
  void Configure(const engine::JsonReader& json);

  /// The volume the source heads for: `original` raised by spin `w` (degrees/s), speed `v`
  /// (units/s) and angle `rotation` (degrees).
  static float TargetVolume(float original, float velocityBoost, float rotationVariation, float w, float v,
                            float rotation);

  void Start() override;
  void Update() override;

 private:
  float _originalVolume = 1.0f;
};

}  // namespace game
