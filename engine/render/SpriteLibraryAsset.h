#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Sprites by category and label ("Leg" / "Leg_Red"): the skins of a character. Shared by the
/// SpriteLibrary components that use it.
class SpriteLibraryAsset {
 public:
  /// Adds or replaces one entry; the sprite takes the label as its name.
  void AddCategoryLabel(const std::string& category, const std::string& label, Sprite sprite);
  /// The entry, or null.
  const Sprite* GetSprite(const std::string& category, const std::string& label) const;
  std::vector<std::string> GetCategoryNames() const;
  std::vector<std::string> GetCategoryLabelNames(const std::string& category) const;

  /// Reads {"Category": {"Label": {"shape": "leg", "color": "#FF3030"}, ...}, ...} (a label may
  /// also be just a shape name). Returns false with `error` naming the category, label and
  /// field; the asset is unchanged then.
  bool LoadJson(const Json& json, std::string& error);

 private:
  std::map<std::string, std::map<std::string, Sprite>> entries_;
};

}  // namespace engine
