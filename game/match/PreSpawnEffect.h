#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace game {

/// Templates of the effect that announces a spawn at its spot, one colour per kind of spawn.
inline constexpr const char* kPreSpawnFxEnemy = "Spawner/PreSpawnFX/Enemy";
inline constexpr const char* kPreSpawnFxWeapon = "Spawner/PreSpawnFX/Weapon";
inline constexpr const char* kPreSpawnFxItem = "Spawner/PreSpawnFX/Item";
/// How long a spawn takes from its effect to the thing itself, in game seconds.
inline constexpr float kPreSpawnSeconds = 3.0f;

/// Shows the effect template `fx` at `position` (nothing when the name is empty or not
/// registered; the effect removes itself once it has played).
void ShowPreSpawnFX(engine::Scene& scene, const std::string& fx, engine::Vector2 position);

}  // namespace game
