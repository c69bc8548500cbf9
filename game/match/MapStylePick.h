#pragma once
#include <functional>
#include <optional>

#include "game/arena/MapStyle.h"

namespace game {

/// Which catalogue style colours an arena. A draw from the profile's style pool is repeated
/// while it names no catalogue style, a bounded number of times, then style 0 is used; with an
/// empty catalogue no style is applied and the arena keeps its own colours.
class MapStylePick {
 public:
  /// Draws before falling back to style 0.
  static constexpr int kDrawLimit = 10;

  /// The first draw of `draw` that is an index below `count`; 0 after kDrawLimit bad draws;
  /// -1 (no style) when `count` is 0.
  static int DrawIndex(int count, const std::function<int()>& draw);
  /// The catalogue style at `index`; none (with a log line) when out of range or unreadable.
  static std::optional<MapStyle> Catalogue(int index);
  /// A style dealt from the profile's pool.
  static std::optional<MapStyle> FromProfile();
};

}  // namespace game
