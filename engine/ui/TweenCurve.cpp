/*
 * Evaluates a keyed curve by finding the segment around t and blending its end values and slopes;
 * keys must be in ascending time order.
 */
#include "engine/ui/TweenCurve.h"

namespace engine {

TweenCurve TweenCurve::Linear() { return TweenCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
TweenCurve TweenCurve::EaseInOut() { return TweenCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float TweenCurve::Evaluate(float t) const {
  if (keys.empty()) return t;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  size_t i = 1;
  while (keys[i].time < t) ++i;
  const Key& a = keys[i - 1];
  const Key& b = keys[i];
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float u = (t - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Slopes are per unit of time, hence the factor span. EaseInOut at t = 0.25 gives h01 = 0.15625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
