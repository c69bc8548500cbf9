#pragma once
#include "engine/core/Json.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpiderHealthSystem;
class SpiderParticle;
class TextPrompts;

/// The fighter's status effects and its off-screen marker.
namespace FighterStatusParts {

/// Builds the shield bubble, the freeze burst and the heal sparkles under `body` and hands them
/// to `particles`. The effects sort at `sortingOrder` (above the fighter).
void BuildStatusEffects(SpiderParticle& particles, engine::GameObject& body, int sortingOrder);

/// Builds the off-screen marker of the fighter at `root`, pointing at `body`, blank while
/// `mainSprite` is seen; values from the template's "marker" (["offset": [0, 16]],
/// ["textColor": "#FFE14D"], ["textSize": 9]).
TextPrompts* BuildMarker(engine::GameObject& root, engine::Rigidbody2D& body, engine::SpriteRenderer* mainSprite,
                         SpiderHealthSystem* health, const engine::JsonReader& values, int sortingOrder);

}  // namespace FighterStatusParts
}  // namespace game
