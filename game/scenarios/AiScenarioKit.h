#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace game {

class Map;
class SpiderController;

/// What the AI scenarios share: an arena on its own (no match around it), computer fighters
/// configured the way the match configures enemies, and weapons put in their hands.
namespace AiScenarioKit {

/// Catalogue, templates and a weapon register in `scene`; false (with `error`) when the
/// content does not load.
bool Prepare(engine::Scene& scene, std::string* error);
/// The arena `mapId` built into `scene` (null, logged, when there is none).
Map* BuildMap(engine::Scene& scene, int mapId);
/// A computer fighter with its feet at `feet`, strong as an enemy of `level` (health, speed
/// limit, aim skill, AI level), its planner on and its brain not yet released.
SpiderController* MakeFighter(engine::Scene& scene, engine::Vector2 feet, int level);
/// Puts a fresh copy of catalogue weapon `weaponId` in the fighter's hand; false when the
/// catalogue has no template for it.
bool Arm(SpiderController& fighter, int weaponId);
/// Each fighter becomes the other's enemy.
void Pair(SpiderController& a, SpiderController& b);
/// The catalogue kind of the weapon in the fighter's hand ("" when unarmed).
std::string HeldKind(const SpiderController& fighter);
/// A position as [x, y] in whole units.
engine::Json Point(engine::Vector2 p);

}  // namespace AiScenarioKit
}  // namespace game
