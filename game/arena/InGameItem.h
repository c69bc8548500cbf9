#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/common/ItemType.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PhaseInEffect;

/// Names of the item templates (game/templates registers them).
inline constexpr const char* kInGameItemTemplate = "Item/InGameItem";
inline constexpr const char* kSpawnItemTemplate = "Item/SpawnItem";
inline constexpr const char* kSpeedUpTrailTemplate = "Item/SpeedUpTrail";

/// The picture an item shows for one kind.
struct TypeWithSprite {
  ItemType type = ItemType::Heal;
  engine::Sprite sprite;
};

/// A floating pick-up of the arena. It fades in and cannot be taken in its first second; then
/// the first limb that begins to touch it and may take items (the player's, while alive) gets
/// its effect, and it pops and dissolves. An item nobody takes dissolves after `lifeTime`
/// seconds, and a map never holds more than its spawner's cap (the oldest goes first), so a
/// long level does not fill up with them.
class InGameItem : public engine::Component {
 public:
  /// Seconds the fade-in and the dissolve after taking last.
  static constexpr float kUntakeableSeconds = 1.0f;
  static constexpr float kDissolveSeconds = 2.0f;

  /// The picture of each kind (the last entry of a kind wins).
  std::vector<TypeWithSprite> typeWithSpritesData;
  ItemType type = ItemType::Heal;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Ref<PhaseInEffect> _phaseInEffect;
  bool _canTake = false;
  engine::Ref<engine::AudioSource> pickUpSound;
  engine::Ref<engine::ParticleSystem> pickUpFX;
  /// Seconds an untaken item stays once it can be taken; then it dissolves (0: until its map goes).
  float lifeTime = 25.0f;
  /// The picture's object, bobbed up and down so the item reads as floating (its collider stays).
  engine::Ref<engine::GameObject> floatingNode;
  /// Template of the streak a speed item leaves on its taker while it lasts (empty: none).
  std::string speedUpTrail = kSpeedUpTrailTemplate;

  /// Sets the kind and shows its picture, the pick-up sparks in its colour (both unchanged when
  /// no entry has the kind).
  void SetType(ItemType newType);
  /// Stops the fade-in, dissolves over 2 s and removes the item then. It can no longer be taken.
  void StartDisolve();
  /// Not takeable for `time` seconds, then takeable (unless it has begun to dissolve meanwhile).
  void DelayCanTake(float time);
  /// Taken by a fighter (it is dissolving now).
  bool taken() const { return _taken; }
  /// Taken, expired or pushed out by the cap: on its way out.
  bool dissolving() const { return _dissolving; }
  /// Game time it was made.
  float bornTime() const { return _bornTime; }

  /// Dissolves the oldest items of the scene that are not already on their way out until at
  /// most `keep` remain; returns how many it dissolved.
  static int DissolveOldest(engine::Scene& scene, int keep);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  engine::Sequence DelayCanTakeSequence(float time);
  bool _taken = false;
  bool _dissolving = false;
  float _bornTime = 0.0f;
  float _floatBaseY = 0.0f;
};

}  // namespace game
