#pragma once
#include "engine/core/Json.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace demos {

/// Registers the scene "toolkit" (a living sample of the engine's drawing and UI toolkit:
/// sprites, lines, world text, particles bouncing off a physics ground, a camera framing two
/// moving targets, and buttons, a slider, a scrolling grid of icon cards, rich-text labels and
/// tweens over it) and the headless scenario "toolkit" that runs it and reports what happened.
void RegisterToolkitShowcase();

/// Builds the showcase into a scene (the scene builder; options: none used).
void BuildToolkitShowcase(engine::Scene& scene, const engine::Json& options);

/// The world half alone (camera, arena, particles, lines, labels); returns the fountain effect's
/// object. The UI half calls into what it makes by name.
engine::GameObject* BuildToolkitWorld(engine::Scene& scene);
/// The UI half alone, over a world made by BuildToolkitWorld.
void BuildToolkitUI(engine::Scene& scene);

}  // namespace demos
