#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class JsonReader;
}  // namespace engine

namespace game {

/// A sound for touching the arena itself: a contact that begins with something on the layers
/// "World", "DynamicWorld" or "DynamicWorldLegCollider" (trigger contacts with `onTrigger`,
/// solid ones without) plays `audioSource`. Any such contact, with the world or not, starts a
/// `coolDown` during which nothing plays. For a solid contact with `scaleWithVelocity` the
/// volume is clamp(maxVelocity / (speed - 40), 0, 1) of the source's own: contacts up to
/// `kSilentSpeed` are silent, those just above it play in full and harder ones more quietly.
/// The fighter's body carries one, so landing hard on a ground thumps.
class WorldCollisionSound : public engine::Component {
 public:
  /// Solid contacts at or below this relative speed (units/s) play nothing.
  static constexpr float kSilentSpeed = 40.0f;

  float coolDown = 0.2f;
  engine::Ref<engine::AudioSource> audioSource;
  /// True: react to trigger contacts; false: to solid contacts.
  bool onTrigger = false;
  bool scaleWithVelocity = true;
  float maxVelocity = 50.0f;

  /// Reads the template values "coolDown", "onTrigger", "scaleWithVelocity" and "maxVelocity"
  /// (each optional, range-checked).
  void Configure(const engine::JsonReader& json);

  /// The share of the source's volume a solid contact at `speed` plays with: 0 at or below
  /// kSilentSpeed, else clamp(maxVelocity / (speed - kSilentSpeed), 0, 1).
  static float VolumeForSpeed(float speed, float maxVelocity);
  /// True for the layers of the arena's grounds.
  static bool IsWorldLayer(int layer);

  void Start() override;
  void OnCollisionEnter(engine::Collision2D& collision) override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  bool wantsUpdates() const override { return false; }

  float readyAt() const { return _readyAt; }

 private:
  /// A matching contact: plays at `volumeShare` of the original volume (none: leave it), then
  /// starts the cool-down whatever the layer.
  void React(int otherLayer, float volumeShare, bool scaled);

  float _readyAt = 0.0f;
  float _originalVolume = 1.0f;
};

}  // namespace game
