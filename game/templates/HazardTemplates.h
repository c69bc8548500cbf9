#pragma once
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "game/arena/HazardDefinition.h"

namespace engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace game::HazardTemplates {

inline constexpr const char* kDeathZone = HazardDefinition::kDeathZone;
inline constexpr const char* kJumpPad = HazardDefinition::kJumpPad;
inline constexpr const char* kLaserTurret = HazardDefinition::kLaserTurret;
inline constexpr const char* kObstacle = HazardDefinition::kObstacle;
inline constexpr const char* kPortal = HazardDefinition::kPortal;
inline constexpr const char* kZeroGravity = HazardDefinition::kZeroGravity;
/// The trail a jump pad hangs on what it launches.
inline constexpr const char* kJumpTrail = "Hazard/JumpTrail";

/// A death zone: a trigger box of `size` on the "Hazard" layer with its sizzle effect and sound.
engine::GameObject* BuildDeathZone(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size, float upSpeed, float riseLimit = 0.0f);

/// Builds one checked hazard at the origin (the caller places it). Null for nothing to build.
engine::GameObject* Build(engine::Scene& scene, const HazardDefinition& hazard);

/// Registers every hazard template ("Hazard/DeathZone", "Hazard/JumpPad", "Hazard/LaserTurret",
/// "Hazard/Obstacle", "Hazard/Portal", "Hazard/ZeroGravity", whose values are a map's hazard
/// entry) and the jump pad's trail.
void Register(engine::TemplateRegistry& registry);

}  // namespace game::HazardTemplates
