#pragma once
#include <string>

#include "engine/core/Json.h"
#include "game/arena/MapDefinition.h"

namespace engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace game {

/// Builds arenas from map files. A map template's values are the map file's JSON plus
/// "_file" (its content-relative name, for messages).
namespace MapTemplate {

/// Template name of a map: "Map/<id>", or "Map/Training" / "Map/Tutorial" for the mode maps.
std::string TemplateName(const MapDefinition& map);
/// Builds the object tree of a checked map under a new root "Map <id>" (not yet placed).
engine::GameObject* Build(engine::Scene& scene, const MapDefinition& map);
/// The template builder: reads and checks the values, then builds. Throws ContentError on a
/// bad map (the scene logs it and instantiates nothing).
engine::GameObject* BuildFromValues(engine::Scene& scene, const engine::Json& values);
/// Registers one map file's JSON as a template; returns its name. Throws ContentError.
std::string Register(engine::TemplateRegistry& registry, const engine::Json& json, const std::string& file);
/// Loads every map file (content/maps and content/maps/modes), registers the good ones and
/// returns the set with one message per bad file.
MapSet RegisterAll(engine::TemplateRegistry& registry);
/// Registers the map templates from content in TemplateRegistry::Global() unless they already
/// are.
void EnsureRegistered();
/// Every map file of the content folder, checked (nothing registered).
MapSet LoadAll();

}  // namespace MapTemplate
}  // namespace game
