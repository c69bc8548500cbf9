/*
 * Gives an object a visible body by adding a sprite renderer with the "square" sprite at the
 * caller's size, colour and order.
 */
#include "game/scenarios/SandboxLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game::SandboxLook {

void AddBoxLook(engine::GameObject* obj, engine::Vector2 size, engine::Color color, int sortingOrder) {
  auto* s = obj->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of("square");
  s->size = size;
  s->color = color;
  s->sortingOrder = sortingOrder;
}

}  // namespace game::SandboxLook
