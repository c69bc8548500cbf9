#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/SpriteLibraryAsset.h"

namespace engine {

/// Gives the sprite resolvers on its object and below a library of sprites by category and
/// label. Swapping the asset re-skins the whole hierarchy (resolvers re-resolve).
class SpriteLibrary : public Component {
 public:
  /// The library (shared; may be null).
  std::shared_ptr<const SpriteLibraryAsset> spriteLibraryAsset;

  /// Sets the asset and makes every resolver below resolve again.
  void SetAsset(std::shared_ptr<const SpriteLibraryAsset> asset);
  /// The entry, or null when there is no asset or no such entry.
  const Sprite* GetSprite(const std::string& category, const std::string& label) const;
  bool wantsUpdates() const override { return false; }
};

}  // namespace engine
