#include "game/common/Vector2Extension.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace game::Vector2Extension {

namespace {
// The cosine and sine of the last few angles turned by. The same few come every physics step
// (a quarter turn each way for every fighter's aim and ground direction), and the same angle to
// the bit has the same cosine and sine, so they need not be worked out again.
struct KeptTurn {
  uint32_t bits = 0;
  float c = 0.0f, s = 0.0f;
  bool set = false;
};
constexpr int kKeptTurns = 4;
thread_local std::array<KeptTurn, kKeptTurns> keptTurns;
thread_local int nextKeptTurn = 0;

const KeptTurn& TurnFor(float degrees) {
  const uint32_t bits = std::bit_cast<uint32_t>(degrees);
  for (const KeptTurn& t : keptTurns)
    if (t.set && t.bits == bits) return t;
  const float r = degrees * engine::Deg2Rad;
  KeptTurn& t = keptTurns[nextKeptTurn];
  nextKeptTurn = (nextKeptTurn + 1) % kKeptTurns;
  t = {bits, std::cos(r), std::sin(r), true};
  return t;
}
}  // namespace

engine::Vector2 Rotate(engine::Vector2 a, float degrees) {
  const KeptTurn& t = TurnFor(degrees);
  return {a.x * t.c - a.y * t.s, a.x * t.s + a.y * t.c};
}

float ProjectDistance(engine::Vector2 a, engine::Vector2 b) {
  if (a == engine::Vector2::zero()) return 0.0f;
  return engine::Vector2::Dot(a, b);
}

float GetAngle2D(engine::Vector2 v) {
  if (v == engine::Vector2::zero()) return 0.0f;
  return std::atan2(v.y, v.x) * engine::Rad2Deg;
}

}  // namespace game::Vector2Extension
