#include "game/fighter/OverheadAnchor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

void OverheadAnchor::Start() {
  if (!body) return;
  for (engine::Collider2D* c : body->GetComponentsInChildren<engine::Collider2D>(true))
    parts_.emplace_back(c);
}

void OverheadAnchor::LateUpdate() {
  if (!body) return;
  const engine::Vector2 centre = body->transform().position();
  float top = centre.y + height;
  // Only what the fighter stands with: colliders that are on (the arms' come on at death).
  for (auto& c : parts_)
    if (c && c->isActiveAndEnabled()) top = std::max(top, c->boundsTop() + clearance);
  // Place and level in one go (the same local values as setting each in turn).
  transform().SetPositionAndRotation({centre.x, top}, 0.0f);
}

}  // namespace game
