/*
 * Draws a style index from the profile's pool and loads that catalogue entry, reporting every
 * failure as an empty optional. The index passes two range checks: one while drawing, so that bad
 * draws are repeated, and one on loading, which also catches the -1 of an empty catalogue.
 */
#include "game/match/MapStylePick.h"

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"

namespace game {

int MapStylePick::DrawIndex(int count, const std::function<int()>& draw) {
  if (count <= 0) return -1;
  for (int i = 0; i < kDrawLimit; ++i) {
    // `draw` must hold a function, since calling an empty std::function throws. With count 4,
    // draws of 4, -1 and 2 return 2.
    const int index = draw();
    if (index >= 0 && index < count) return index;
  }
  engine::Log::Warn("no catalogue style after " + std::to_string(kDrawLimit) + " draws; using style 0");
  return 0;
}

std::optional<MapStyle> MapStylePick::Catalogue(int index) {
  const auto& styles = GameData::mapStyles();
  if (index < 0 || index >= static_cast<int>(styles.size())) {
    engine::Log::Error(styles.empty() ? std::string("the catalogue holds no arena style; the arena keeps its own colours")
                                      : "the catalogue holds no arena style " + std::to_string(index) +
                                            "; the arena keeps its own colours");
    return std::nullopt;
  }
  try {
    return MapStyle::FromJson(styles[index].json, styles[index].file);
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
    return std::nullopt;
  }
}

std::optional<MapStyle> MapStylePick::FromProfile() {
  const int count = static_cast<int>(GameData::mapStyles().size());
  return Catalogue(DrawIndex(count, [] { return UserData::GetRandomMapStyleId(); }));
}

}  // namespace game
