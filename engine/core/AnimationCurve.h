#pragma once
#include <vector>

namespace engine {

/// A curve through keyframes, each with a value and in/out slopes, evaluated as cubic Hermite
/// segments between neighbouring keys and held flat beyond the first and last key. The one curve
/// of the game: tween shapes, the level's target points, weapon upgrade values and prices.
/// A curve without keys has no shape of its own and is the straight line: value = time.
class AnimationCurve {
 public:
  /// One key: at `time` the curve has `value`; `inTangent` is the slope arriving from the left,
  /// `outTangent` the slope leaving to the right (value per unit of time).
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  /// No keys: the straight line.
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  /// The straight line from (0, 0) to (1, 1), held beyond.
  static AnimationCurve Linear01();
  /// From (0, 0) to (1, 1), slow at both ends.
  static AnimationCurve EaseInOut();

  /// The curve's value at `time`: the first key's value before it, the last key's after it,
  /// `time` itself for a curve without keys. A segment whose slope is not finite steps (holds
  /// its left value).
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
