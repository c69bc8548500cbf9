#include "game/fighter/LimbLine.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LimbLine::LateUpdate() {
  auto* line = GetComponent<engine::LineRenderer>();
  if (!line) return;
  std::vector<engine::Vector2> points;
  points.reserve(nodes.size());
  for (auto& n : nodes)
    if (n) points.push_back(n->transform().position());
  line->SetPositions(points);
}

}  // namespace game
