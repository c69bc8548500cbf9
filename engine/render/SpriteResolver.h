#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Picks the sprite of the SpriteRenderer on its object from the nearest SpriteLibrary above it
/// (this object included) by category and label; skins switch by changing the label.
class SpriteResolver : public Component {
 public:
  /// Selects the entry and applies it. An entry that does not exist is logged and the current
  /// sprite kept; returns whether the entry exists. Works before the object is awake too.
  bool SetCategoryAndLabel(const std::string& category, const std::string& label);
  const std::string& GetCategory() const { return category_; }
  const std::string& GetLabel() const { return label_; }
  /// Applies the current selection to the sprite renderer; false when there is nothing to apply.
  bool ResolveSpriteToSpriteRenderer();

  void Awake() override { ResolveSpriteToSpriteRenderer(); }
  bool wantsUpdates() const override { return false; }

 private:
  std::string category_;
  std::string label_;
};

}  // namespace engine
