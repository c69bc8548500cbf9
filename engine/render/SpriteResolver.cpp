/*
 * Picks a sprite by category and label from a SpriteLibrary found through the parents and copies
 * it into the renderer on the same object.
 */
#include "engine/render/SpriteResolver.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
  auto* lib = GetComponentInParent<SpriteLibrary>(true);
  const Sprite* s = lib ? lib->GetSprite(category, label) : nullptr;
  // Checked before the fields change, so a failed lookup keeps the earlier choice.
  if (!s) {
    Log::Warn("No sprite \"" + category + "/" + label + "\" in the sprite library of " + gameObject().name +
              "; keeping the current one");
    return false;
  }
  category_ = category;
  label_ = label;
  // Can still return false without a SpriteRenderer, though the new choice is already stored.
  return ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
  if (category_.empty()) return false;
  auto* lib = GetComponentInParent<SpriteLibrary>(true);
  auto* sr = GetComponent<SpriteRenderer>();
  const Sprite* s = lib ? lib->GetSprite(category_, label_) : nullptr;
  if (!s || !sr) return false;
  sr->sprite = *s;
  return true;
}

}  // namespace engine
