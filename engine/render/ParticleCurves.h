#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A value that is a constant, a random pick between two constants, or a curve over a 0..1
/// time (piecewise linear through (time, value) keys) times `multiplier`, or a random blend
/// between two such curves. `Evaluate(t, random)` takes the blend (0..1) from the caller so a
/// particle can keep its pick for life.
struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants, Curve, TwoCurves };
  Mode mode = Mode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  std::vector<Vector2> curveMin;
  std::vector<Vector2> curveMax;
  float multiplier = 1.0f;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: like a float
  MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
  /// A curve through (time, value) keys, times `multiplier`.
  static MinMaxCurve Curve(std::vector<Vector2> keys, float multiplier = 1.0f);
  /// A straight line from `from` at time 0 to `to` at time 1.
  static MinMaxCurve Linear(float from, float to) { return Curve({{0, from}, {1, to}}); }
  static MinMaxCurve TwoCurves(std::vector<Vector2> min, std::vector<Vector2> max, float multiplier = 1.0f);

  /// The value at time t (0..1) for a random blend r (0..1). A constant (the usual kind) is
  /// read in place.
  float Evaluate(float t, float r = 0.5f) const { return mode == Mode::Constant ? constantMax : EvaluateKind(t, r); }
  /// The constant (constantMax for two constants; the curve at 0 otherwise).
  float constant() const { return mode == Mode::TwoConstants ? constantMax : Evaluate(0.0f, 1.0f); }

 private:
  float EvaluateKind(float t, float r) const;
};

/// A colour ramp over 0..1: colour keys (time, rgb) and alpha keys (time, alpha), each
/// interpolated linearly and held beyond the ends.
struct Gradient {
  struct ColorKey {
    float time;
    Color color;
  };
  struct AlphaKey {
    float time;
    float alpha;
  };
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  /// From `from` at 0 to `to` at 1 (alpha included).
  static Gradient Between(Color from, Color to);
  Color Evaluate(float t) const;
};

/// A colour that is a constant, a random pick between two colours, a gradient, or a random
/// blend of two gradients.
struct MinMaxGradient {
  enum class Mode { Color, TwoColors, Gradient, TwoGradients };
  Mode mode = Mode::Color;
  engine::Color colorMin = engine::Color::white();
  engine::Color colorMax = engine::Color::white();
  engine::Gradient gradientMin;
  engine::Gradient gradientMax;

  MinMaxGradient() = default;
  MinMaxGradient(engine::Color c) : colorMin(c), colorMax(c) {}  // NOLINT: like a colour
  MinMaxGradient(engine::Color a, engine::Color b) : mode(Mode::TwoColors), colorMin(a), colorMax(b) {}
  MinMaxGradient(engine::Gradient g) : mode(Mode::Gradient), gradientMin(g), gradientMax(g) {}  // NOLINT
  /// The colour at time t (0..1) for a random blend r (0..1). A single colour is read in place.
  engine::Color Evaluate(float t, float r = 0.5f) const { return mode == Mode::Color ? colorMax : EvaluateKind(t, r); }
  /// The single colour (colorMax for two colours; the gradient at 0 otherwise).
  engine::Color color() const { return mode == Mode::TwoColors ? colorMax : Evaluate(0.0f, 1.0f); }

 private:
  engine::Color EvaluateKind(float t, float r) const;
};

}  // namespace engine
