#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform,
// unlike the standard library's distributions.
struct State {
  uint64_t s[4];
};
State gState;

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Seeder {
  Seeder() { Random::InitState(12345); }
} gSeeder;
}  // namespace

void Random::InitState(uint64_t seed) {
  uint64_t x = seed;
  for (auto& v : gState.s) v = SplitMix(x);
}

uint64_t Random::Next() {
  uint64_t* s = gState.s;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive == minInclusive) return minInclusive;
  if (maxExclusive < minInclusive) {
    // Reversed bounds draw from (max, min], mirroring the forward rule.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return minInclusive - static_cast<int>(Next() % span);
  }
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return minInclusive + static_cast<int>(Next() % span);
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 Random::insideUnitCircle() {
  float a = value() * 2.0f * kPi;
  float r = std::sqrt(value());
  return {std::cos(a) * r, std::sin(a) * r};
}

Vector2 Random::onUnitCircle() {
  float a = value() * 2.0f * kPi;
  return {std::cos(a), std::sin(a)};
}

}  // namespace engine
