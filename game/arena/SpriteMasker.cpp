#include "game/arena/SpriteMasker.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteMasker::Start() {
  auto* mask = GetComponent<engine::SpriteMask>();
  if (!mask) mask = gameObject().AddComponent<engine::SpriteMask>();
  const auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  mask->sprite = renderer->sprite;
  // A mask has no picture size of its own: without the renderer's it would be one unit across.
  mask->size = renderer->size;
}

}  // namespace game
