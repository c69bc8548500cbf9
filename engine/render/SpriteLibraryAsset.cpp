/*
 * Stores sprites in nested maps, category first and label second, filled one at a time or from
 * JSON. Lookups hand out pointers into those maps, and the name lists come out in sorted key
 * order.
 */
#include "engine/render/SpriteLibraryAsset.h"

#include "engine/render/ShapeLibrary.h"

namespace engine {

void SpriteLibraryAsset::AddCategoryLabel(const std::string& category, const std::string& label,
                                          Sprite sprite) {
  sprite.name = label;
  // Creates the category if it is new. An existing entry is assigned in place, so pointers from
  // GetSprite stay valid but show the new sprite.
  entries_[category][label] = std::move(sprite);
}

const Sprite* SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
  // Uses `find` rather than `[]`, which would insert empty entries and cannot be called on a const
  // map.
  auto c = entries_.find(category);
  if (c == entries_.end()) return nullptr;
  auto l = c->second.find(label);
  return l == c->second.end() ? nullptr : &l->second;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : entries_) out.push_back(k);
  return out;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(const std::string& category) const {
  std::vector<std::string> out;
  if (auto c = entries_.find(category); c != entries_.end())
    for (auto& [k, v] : c->second) out.push_back(k);
  return out;
}

bool SpriteLibraryAsset::LoadJson(const Json& json, std::string& error) {
  if (!json.is_object()) {
    error = "sprite library: expected an object of categories";
    return false;
  }
  // Entries gather here first, so an error return part way through leaves `entries_` untouched.
  std::map<std::string, std::map<std::string, Sprite>> read;
  for (auto& [category, labels] : json.items()) {
    if (!labels.is_object()) {
      error = "sprite library category \"" + category + "\": expected an object of labels";
      return false;
    }
    for (auto& [label, def] : labels.items()) {
      std::string where = "sprite library \"" + category + "/" + label + "\"";
      Sprite s;
      s.name = label;
      if (def.is_string()) {
        s.shape = def.get<std::string>();
      } else if (def.is_object() && def.contains("shape") && def["shape"].is_string()) {
        s.shape = def["shape"].get<std::string>();
        // Without "color" the sprite keeps its default white.
        if (def.contains("color") &&
            (!def["color"].is_string() || !ParseHexColor(def["color"].get<std::string>(), s.color))) {
          error = where + ": \"color\" must be a colour like \"#FF3030\"";
          return false;
        }
      } else {
        error = where + ": needs \"shape\" (a shape name)";
        return false;
      }
      // Shapes must already be in ShapeLibrary when this runs, or the load fails.
      if (!ShapeLibrary::Find(s.shape)) {
        error = where + ": unknown shape \"" + s.shape + "\"";
        return false;
      }
      read[category][label] = s;
    }
  }
  // Merges rather than replaces: loading "Leg/Blue" over an existing "Leg/Red" keeps both.
  for (auto& [c, labels] : read)
    for (auto& [l, s] : labels) entries_[c][l] = s;
  return true;
}

}  // namespace engine
