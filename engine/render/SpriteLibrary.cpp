/*
 * Holds a shared sprite asset and answers lookups from it.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/SpriteResolver.h"

namespace engine {

void SpriteLibrary::SetAsset(std::shared_ptr<const SpriteLibraryAsset> asset) {
  spriteLibraryAsset = std::move(asset);
  // Runs after the assignment because resolvers fetch their sprites back through GetSprite; `true`
  // is passed to the search.
  for (SpriteResolver* r : GetComponentsInChildren<SpriteResolver>(true)) r->ResolveSpriteToSpriteRenderer();
}

const Sprite* SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
  return spriteLibraryAsset ? spriteLibraryAsset->GetSprite(category, label) : nullptr;
}

}  // namespace engine
