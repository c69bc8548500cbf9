#include "game/fighter/LimbLine.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LimbLine::LateUpdate() {
  // Looked up again only once the line last found is gone.
  if (!line_) line_ = GetComponent<engine::LineRenderer>();
  engine::LineRenderer* line = line_.get();
  if (!line) return;
  // The same few points every frame: the buffer and the line's copy keep their room.
  points_.clear();
  for (auto& n : nodes)
    if (n) points_.push_back(n->transform().position());
  line->SetPositions(points_);
}

}  // namespace game
