#pragma once
#include "engine/core/Json.h"

namespace engine {
class GameObject;
}

namespace game {

class PickUpVacuum;
class SpiderController;

/// Fills the fighter's pick-up vacuum from the template's "vacuum" values: pull force, pickup
/// layers, the looping sound and two suction effects hung on the main body `body` (a large one
/// for the recall, a small one for the pull).
void BuildFighterVacuum(PickUpVacuum& vacuum, engine::GameObject& body, const engine::JsonReader& values);

/// Builds the direction arrow from the template's "arrow" values: a pivot on the main body
/// `body` whose arrow sprite sits `distance` out from the body's centre; inactive until
/// EnableArrowDirection(true).
void BuildFighterArrow(SpiderController& controller, engine::GameObject& body,
                       const engine::JsonReader& values, int sortingOrder);

}  // namespace game
