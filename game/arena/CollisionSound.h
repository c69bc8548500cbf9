#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class JsonReader;
}  // namespace engine

namespace game {

/// The knock of a body hitting something solid: each contact that begins at a relative speed of
/// at least `kMinImpactSpeed` plays `audioSource` with a slightly varied pitch, louder for
/// gentle knocks than for hard ones when `scaleWithVelocity` (full volume up to `maxVelocity`,
/// then in proportion to maxVelocity / speed), and then keeps quiet for `coolDown` seconds.
/// Weapons carry one, so a thrown or dropped gun clatters.
class CollisionSound : public engine::Component {
 public:
  /// Contacts slower than this (units/s) make no sound and leave the cool-down alone.
  static constexpr float kMinImpactSpeed = 10.0f;

  /// Game seconds after a played knock before the next may play.
  float coolDown = 0.2f;
  engine::Ref<engine::AudioSource> audioSource;
  /// The pitch is varied by up to this much either way.
  float pitchVariance = 0.0f;
  bool scaleWithVelocity = true;
  /// Contact speed (units/s) at or below which the full volume plays.
  float maxVelocity = 50.0f;

  /// Reads the template values "coolDown", "pitchVariance", "scaleWithVelocity" and
  /// "maxVelocity" (each optional, range-checked).
  void Configure(const engine::JsonReader& json);

  /// clamp(maxVelocity / velocity, 0, 1) x maxVolume: full volume up to maxVelocity, quieter in
  /// proportion above it. A speed of zero or less gives the full volume.
  static float VolumeBasedOnVelocity(float velocity, float maxVelocity, float maxVolume);

  void Start() override;
  void OnCollisionEnter(engine::Collision2D& collision) override;
  bool wantsUpdates() const override { return false; }

  /// Game time from which the next knock may play.
  float readyAt() const { return _readyAt; }

 private:
  float _readyAt = 0.0f;
  float _originalVolume = 1.0f;
  float _originalPitch = 1.0f;
};

}  // namespace game
