#pragma once
#include <string>

namespace engine {
class AudioSource;
class GameObject;
class JsonReader;
class Rigidbody2D;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace game {

/// The one-shot sound template: an object that plays "clip" once (with the template values
/// "volume" and "pitch") and removes itself when the sound ends. Effects whose own object goes
/// sooner than their sound spawn one.
inline constexpr const char* kOneShotSoundTemplate = "Effect/OneShotSound";

/// Knocks of `body` (an object with a collider) against anything solid: a child "ImpactSound"
/// source and a CollisionSound on `body`, both from one content object (the source's "clip",
/// "volume", ... and the knock's "coolDown", "pitchVariance", "scaleWithVelocity",
/// "maxVelocity").
void AddImpactSound(engine::GameObject* body, const engine::JsonReader& values);
/// The sound of `body` touching the arena's grounds: a child "WorldSound" source and a
/// WorldCollisionSound on `body`, from one content object ("onTrigger" besides the above).
void AddWorldContactSound(engine::GameObject* body, const engine::JsonReader& values);
/// A rolling sound on a child "RollSound" whose volume follows `rb`'s spin and speed
/// ("velocityBoost", "rotationVariation" besides the source's fields). Returns the source,
/// which the owner starts and stops.
engine::AudioSource* AddRollSound(engine::GameObject* body, engine::Rigidbody2D* rb,
                                  const engine::JsonReader& values);
/// Plays a clip of the game's library once at `position` on an object of its own that removes
/// itself afterwards; null when the template or the clip is missing.
engine::GameObject* PlayOneShotSound(engine::Scene& scene, const std::string& clip, float volume, float pitch,
                                     float x, float y);

/// Registers kOneShotSoundTemplate.
void RegisterHelperSoundTemplates(engine::TemplateRegistry& registry);

}  // namespace game
