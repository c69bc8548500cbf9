/*
 * Small value types for vectors and colours, plus scalar and angle helpers, shared by the engine's
 * code. Operators return new values and the compound forms change the object in place. Angles go
 * in and out as degrees and become radians just around the trigonometric calls. The angle helpers
 * build on each other: Repeat wraps a value, DeltaAngle uses it to find the short way round, and
 * LerpAngle and MoveTowardsAngle step along that difference.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

/// Angles in game code are degrees; these convert to and from radians.
constexpr float kPi = 3.14159265358979323846f;
constexpr float Deg2Rad = kPi / 180.0f;
constexpr float Rad2Deg = 180.0f / kPi;

/// A 2D vector in game units (or any 2D quantity).
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Does not guard against zero; callers that may have a zero divisor need their own test, as
  // normalized() and MoveTowards() do.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  /// Component-wise product: scales each axis by the other's.
  constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
  // Exact comparison per component, so results of different calculations that should agree may
  // still compare unequal.
  constexpr bool operator==(const Vector2& o) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// Unit vector in the same direction; zero for (near) zero vectors.
  Vector2 normalized() const {
    float m = magnitude();
    // The threshold avoids dividing by zero or by a length that is mostly rounding error. Callers
    // must expect a zero vector back, not a unit one.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// z of the 3D cross product: positive when b is counter-clockwise of a.
  static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamped, so the result stays between a and b; LerpUnclamped lets t run past the ends.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Unsigned angle between two vectors in degrees, 0..180.
  static float Angle(Vector2 from, Vector2 to) {
    // The product of both lengths with a single square root. If either vector is (near) zero there
    // is no angle to measure, and 0 is returned.
    float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN.
    float c = std::clamp(Dot(from, to) / d, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
  }
  /// Signed angle from `from` to `to` in degrees, -180..180, counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to) {
    float a = Angle(from, to);
    // From (1, 0) to (0, -1) the cross product is -1, so 90 becomes -90. Exactly opposite vectors
    // have a cross product of 0 and give +180.
    return Cross(from, to) < 0 ? -a : a;
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    // Returning the target itself makes the arrival exact, and the zero test keeps the division
    // below from being 0/0. From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the
    // result is (1.2, 1.6).
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float m2 = v.sqrMagnitude();
    // Compares squares so that vectors already short enough need no square root and come back
    // unchanged.
    if (m2 > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
  }
  // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  // `normal` must have unit length, or the result is scaled wrongly. For (1, -1) on the normal (0,
  // 1) the dot product is -1, which gives (1, 1).
  static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }

/// A 3D vector; the game is 2D, so z is carried along where records have it and mostly ignored.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // A 2D point is the 3D point at z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}   // NOLINT: implicit
  // Drops z silently. With conversions both ways, the left operand picks the type of a mixed sum:
  // Vector2 + Vector3 loses z, Vector3 + Vector2 keeps it.
  constexpr operator Vector2() const { return {x, y}; }       // NOLINT

  static constexpr Vector3 zero() { return {}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3& o) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// RGBA colour, each channel 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  /// From 0xRRGGBB (alpha 1) or with an explicit alpha.
  static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
    // The masks ignore bits above the low 24, so an alpha byte has to be shifted out first, as
    // ParseColor does. 0x336699 gives 0.2, 0.4, 0.6.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha along with the colour, and neither this nor the sum clamps, so results can leave
  // 0..1.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color& o) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

/// Scalar helpers of game code: clamps, interpolation, angles in degrees, springs.
namespace Mathf {
// The smallest positive float, far too small to serve as a tolerance; Approximately() has its own.
constexpr float Epsilon = 1.401298e-45f;
constexpr float Infinity = INFINITY;
// A NaN fails both comparisons and is returned as it came.
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works with a above b: for 10, 0 and 2.5 it gives -7.5 / -10 = 0.75. Equal ends return 0
// instead of dividing by zero.
inline constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Zero counts as positive, so the result is 1 or -1 and not 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 near 1000, and does not fall below
  // 1e-6, so values around zero can still match.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
/// t wrapped into [0, length).
inline float Repeat(float t, float length) {
  // floor() rather than truncation makes negative input wrap upwards: -30 over 360 gives -30 + 360
  // = 330. The clamp absorbs rounding at the ends. `length` must be positive.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  // One full cycle is there and back. With length 3, t = 4 stays 4 within 6 and gives 3 - |4 - 3|
  // = 2, on the way down.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
/// Shortest signed difference between two angles in degrees, -180..180.
inline float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below. Exactly half a turn stays +180.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  // Returns the target as given. Otherwise the step continues from `current` unwrapped, so 358
  // towards 10 by 5 gives 363.
  if (-maxDelta < d && d < maxDelta) return target;
  return MoveTowards(current, current + d, maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve 3t² - 2t³, flat at both ends: t = 0.25 becomes 0.15625, slower than a straight line
  // at the start.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
/// Critically damped spring toward target that does not overshoot it; velocity is carried by
/// the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The value must fit an int, here and
// in the two below.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
// Rounds down for negative values too: -1.5 gives -2, where a plain cast would give -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

/// Rotates v counter-clockwise by `degrees`.
inline Vector2 RotateVector(Vector2 v, float degrees) {
  float r = degrees * Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Angle of a direction in degrees (atan2), 0 along +x, counter-clockwise positive.
inline float DirectionAngle(Vector2 v) { return std::atan2(v.y, v.x) * Rad2Deg; }

}  // namespace engine
