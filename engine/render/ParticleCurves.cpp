/*
 * Turns particle curve and gradient settings into single values. The inline Evaluate functions in
 * the header answer the constant modes themselves and pass the rest to EvaluateKind, which samples
 * keys at t and blends two ends by r. No state is kept between calls, so equal t and r give equal
 * results. Keys must be in ascending time order, because the searches stop at the first key at or
 * after t.
 */
#include "engine/render/ParticleCurves.h"

namespace engine {

namespace {
// Holds the end values outside the keys. With (0, 1), (0.5, 1), (1, 0) and t = 0.75, f is 0.5 and
// the result 0.5.
float Sample(const std::vector<Vector2>& keys, float t) {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].x) {
      float span = keys[i].x - keys[i - 1].x;
      // Keys almost at the same time act as a step to the later value, avoiding division by a tiny
      // span.
      float f = span > 1e-6f ? (t - keys[i - 1].x) / span : 1.0f;
      return Mathf::LerpUnclamped(keys[i - 1].y, keys[i].y, f);
    }
  return keys.back().y;
}
}  // namespace

MinMaxCurve MinMaxCurve::Curve(std::vector<Vector2> keys, float multiplier) {
  MinMaxCurve c;
  c.mode = Mode::Curve;
  // Copy first: the move below gives the list away.
  c.curveMin = keys;
  c.curveMax = std::move(keys);
  c.multiplier = multiplier;
  return c;
}

MinMaxCurve MinMaxCurve::TwoCurves(std::vector<Vector2> min, std::vector<Vector2> max, float multiplier) {
  MinMaxCurve c;
  c.mode = Mode::TwoCurves;
  c.curveMin = std::move(min);
  c.curveMax = std::move(max);
  c.multiplier = multiplier;
  return c;
}

// The multiplier scales curves but not constants.
float MinMaxCurve::EvaluateKind(float t, float r) const {
  switch (mode) {
    case Mode::Constant:
      return constantMax;
    case Mode::TwoConstants:
      return Mathf::LerpUnclamped(constantMin, constantMax, r);
    case Mode::Curve:
      return Sample(curveMax, t) * multiplier;
    case Mode::TwoCurves:
      return Mathf::LerpUnclamped(Sample(curveMin, t), Sample(curveMax, t), r) * multiplier;
  }
  return constantMax;
}

Gradient Gradient::Between(Color from, Color to) {
  Gradient g;
  g.colorKeys = {{0, from}, {1, to}};
  g.alphaKeys = {{0, from.a}, {1, to.a}};
  return g;
}

Color Gradient::Evaluate(float t) const {
  Color c = Color::white();
  if (!colorKeys.empty()) {
    c = colorKeys.front().color;
    if (t > colorKeys.front().time) {
      // Stays in force when t lies past the last key, since the loop then finds no segment.
      c = colorKeys.back().color;
      for (size_t i = 1; i < colorKeys.size(); ++i)
        if (t <= colorKeys[i].time) {
          float span = colorKeys[i].time - colorKeys[i - 1].time;
          c = Color::Lerp(colorKeys[i - 1].color, colorKeys[i].color,
                          span > 1e-6f ? (t - colorKeys[i - 1].time) / span : 1);
          break;
        }
    }
  }
  float a = 1.0f;
  if (!alphaKeys.empty()) {
    a = t <= alphaKeys.front().time ? alphaKeys.front().alpha : alphaKeys.back().alpha;
    for (size_t i = 1; i < alphaKeys.size() && t > alphaKeys.front().time; ++i)
      if (t <= alphaKeys[i].time) {
        float span = alphaKeys[i].time - alphaKeys[i - 1].time;
        a = Mathf::Lerp(alphaKeys[i - 1].alpha, alphaKeys[i].alpha,
                        span > 1e-6f ? (t - alphaKeys[i - 1].time) / span : 1);
        break;
      }
  }
  // Alpha comes from the alpha keys alone, or is 1 without them; a colour key's own alpha is
  // dropped.
  return c.WithAlpha(a);
}

// Two gradients are each evaluated at t, then mixed by r.
Color MinMaxGradient::EvaluateKind(float t, float r) const {
  switch (mode) {
    case Mode::Color:
      return colorMax;
    case Mode::TwoColors:
      return engine::Color::Lerp(colorMin, colorMax, r);
    case Mode::Gradient:
      return gradientMax.Evaluate(t);
    case Mode::TwoGradients:
      return engine::Color::Lerp(gradientMin.Evaluate(t), gradientMax.Evaluate(t), r);
  }
  return colorMax;
}

}  // namespace engine
