#pragma once
#include <vector>

namespace engine {

/// An animation curve: keys of (time, value) with in and out slopes, Hermite-interpolated and
/// held flat beyond the first and last key. With no keys it is the identity (value = time).
class TweenCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  std::vector<Key> keys;

  TweenCurve() = default;
  explicit TweenCurve(std::vector<Key> k) : keys(std::move(k)) {}
  /// Straight from (0,0) to (1,1).
  static TweenCurve Linear();
  /// From (0,0) to (1,1), slow at both ends.
  static TweenCurve EaseInOut();
  /// Value at time t.
  float Evaluate(float t) const;
};

}  // namespace engine
