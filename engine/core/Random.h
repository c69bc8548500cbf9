#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The game's one random generator. Seed it (`InitState`) and a headless run repeats exactly.
/// Integer draws exclude the upper bound; float draws include both ends.
class Random {
 public:
  /// Reseeds the generator.
  static void InitState(uint64_t seed);
  /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// Float in [0, 1].
  static float value();
  /// Uniform point inside the unit circle.
  static Vector2 insideUnitCircle();
  /// Uniform point on the unit circle.
  static Vector2 onUnitCircle();
  /// Raw 64-bit draw.
  static uint64_t Next();

  /// Fisher-Yates shuffle in place.
  template <class T>
  static void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
      int j = Range(0, i + 1);
      std::swap(v[i], v[j]);
    }
  }
};

}  // namespace engine
