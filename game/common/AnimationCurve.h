#pragma once
#include <vector>

namespace game {

/// A curve through keyframes, each with a value and in/out slopes, evaluated as cubic Hermite
/// segments between neighbouring keys and held flat beyond the first and last key.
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

  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  /// The straight line from (0, 0) to (1, 1).
  static AnimationCurve Linear01();

  /// The curve's value at `time`: the first key's value before it, the last key's after it,
  /// 0 for a curve without keys. A segment whose slope is not finite steps (holds its left value).
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace game
