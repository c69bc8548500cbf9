#pragma once
#include <functional>
#include <optional>

#include "game/arena/MapStyle.h"

namespace game {

/// Picks the look of an arena among the catalogue's styles. Every draw is bounded: a pool that
/// keeps dealing indices the catalogue does not hold falls back to style 0, and a catalogue
/// without styles gives no style at all (the arena keeps its own colours).
class MapStyleDraw {
 public:
  /// Draws a pool may make before style 0 is taken instead.
  static constexpr int kDrawLimit = 10;

  /// The index `draw` deals among `count` styles: the first of at most kDrawLimit draws that
  /// falls in [0, count), else 0; -1 (and no draw) when count is 0.
  static int ChooseIndex(int count, const std::function<int()>& draw);
  /// A style dealt from the profile's style pool (as a level's arena is coloured).
  static std::optional<MapStyle> FromProfilePool();
  /// A style drawn uniformly from the catalogue.
  static std::optional<MapStyle> Uniform();
  /// The catalogue's style at `index`; nothing (with a log line) when there is none there or its
  /// file does not read.
  static std::optional<MapStyle> At(int index);
};

}  // namespace game
