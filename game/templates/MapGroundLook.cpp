/*
 * Hangs a GroundRenderer with the given outlines and a GroundShapeCustomize on a ground piece,
 * sorting loose pieces at 1 and fixed ones at 0.
 */
#include "game/templates/MapGroundLook.h"

#include "engine/core/GameObject.h"
#include "game/arena/GroundRenderer.h"
#include "game/arena/GroundShapeCustomize.h"

namespace game::MapGroundLook {

void Add(engine::GameObject& ground, const std::vector<std::vector<engine::Vector2>>& outlines, bool loose) {
  auto* look = ground.AddComponent<GroundRenderer>();
  look->SetOutlines(outlines);
  look->sortingOrder = loose ? 1 : 0;
  ground.AddComponent<GroundShapeCustomize>();
}

}  // namespace game::MapGroundLook
