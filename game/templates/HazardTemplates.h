#pragma once
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace game::HazardTemplates {

inline constexpr const char* kDeathZone = "Hazard/DeathZone";

/// A death zone: a trigger box of `size` on the "Hazard" layer with its sizzle effect and sound.
engine::GameObject* BuildDeathZone(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size, float upSpeed);

/// Registers "Hazard/DeathZone" (values: "size" [w, h], "upSpeed") for maps that place their own.
void Register(engine::TemplateRegistry& registry);

}  // namespace game::HazardTemplates
