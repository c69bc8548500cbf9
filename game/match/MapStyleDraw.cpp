/*
 * Turns a source of random indices into a loaded arena style. FromProfilePool and Uniform differ
 * just in the draw they hand to ChooseIndex; At then checks the index against the catalogue and
 * reads the style. Failure travels as -1 or an empty optional, so callers must be ready to get no
 * style.
 */
#include "game/match/MapStyleDraw.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"

namespace game {

int MapStyleDraw::ChooseIndex(int count, const std::function<int()>& draw) {
  if (count <= 0) return -1;
  // An empty `draw` skips the loop and gives style 0. With count 5, draws of 7 and then 3 return 3
  // on the second pass.
  for (int i = 0; i < kDrawLimit && draw; ++i) {
    const int index = draw();
    if (index >= 0 && index < count) return index;
  }
  engine::Log::Warn("no arena style among " + std::to_string(count) + " after " + std::to_string(kDrawLimit) +
                    " draws; using style 0");
  return 0;
}

std::optional<MapStyle> MapStyleDraw::FromProfilePool() {
  const int count = static_cast<int>(GameData::mapStyles().size());
  return At(ChooseIndex(count, [] { return UserData::GetRandomMapStyleId(); }));
}

std::optional<MapStyle> MapStyleDraw::Uniform() {
  const int count = static_cast<int>(GameData::mapStyles().size());
  return At(ChooseIndex(count, [count] { return engine::Random::Range(0, count); }));
}

std::optional<MapStyle> MapStyleDraw::At(int index) {
  const auto& styles = GameData::mapStyles();
  if (styles.empty()) {
    engine::Log::Error("the catalogue holds no arena style; the arena keeps its own colours");
    return std::nullopt;
  }
  if (index < 0 || index >= static_cast<int>(styles.size())) {
    engine::Log::Error("the catalogue holds no arena style " + std::to_string(index) +
                       "; the arena keeps its own colours");
    return std::nullopt;
  }
  try {
    // An unreadable style file throws ContentError, which ends here as a log line and an empty
    // result.
    return MapStyle::FromJson(styles[static_cast<size_t>(index)].json,
                              styles[static_cast<size_t>(index)].file);
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
    return std::nullopt;
  }
}

}  // namespace game
