#pragma once
#include "engine/core/Json.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// Name of the fighter template and of its ground-tracker helper.
inline constexpr const char* kFighterTemplate = "Fighter";
inline constexpr const char* kGroundTrackerTemplate = "Fighter/GroundTracker";
inline constexpr const char* kWebDecalTemplate = "Fighter/WebDecal";

/// Builds one fighter from the values of content/fighter.json: a root with the controller and
/// the stabilizer, the main body (health system) with a head, four two-part legs driven by
/// motors that follow an animated skeleton, a web arm and a weapon arm (each two bones and a
/// hand), the aim point and the web origin. Drawn with sprites and lines (dark outlines, the
/// skin colour). Throws ContentError naming the field when a value is bad.
engine::GameObject* BuildFighter(engine::Scene& scene, const engine::Json& values);

/// Registers the fighter, its ground tracker and its web decal in TemplateRegistry::Global(),
/// with the values of content/fighter.json (or `values` when given, for tests).
void RegisterFighterTemplates();
void RegisterFighterTemplates(const engine::Json& values);

}  // namespace game
