/*
 * Each frame turns the fighter's move direction into the arrow's world rotation, measured from +x:
 * input (0, 1) gives 90 degrees.
 */
#include "game/fighter/ArrowDirection.h"

#include "engine/core/GameObject.h"
#include "game/fighter/SpiderController.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kMinInput = 0.1f;
}  // namespace

void ArrowDirection::Start() {
  // Looked up only if not assigned already, inactive parents included.
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
}

void ArrowDirection::Update() {
  if (!_spiderController || !arrow) return;
  const Vector2 input = _spiderController->GetMoveDirection();
  if (input.magnitude() < kMinInput) {
    arrow->SetActive(false);
    return;
  }
  arrow->SetActive(true);
  arrow->transform().SetRotation(Vector2::SignedAngle(Vector2::right(), input));
}

}  // namespace game
