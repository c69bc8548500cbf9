#include "engine/render/ImpulseChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// A fixed phase per seed and axis, so shakes are reproducible and not drawn from the game's
// random stream (which would change the match).
double Phase(uint32_t seed, uint32_t k) {
  uint32_t h = seed * 2654435761u ^ (k * 40503u + 0x9E37u);
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h % 10000u) / 10000.0 * kTwoPi;
}
}  // namespace

void ImpulseChannel::Add(float amplitude, float frequency, float duration) {
  Add(Shake{Time::unscaledTime(), amplitude, frequency, duration, 0});
}

void ImpulseChannel::Add(Shake shake) {
  if (!(shake.duration > 0.0f) || !(shake.amplitude > 0.0f)) return;
  shake.frequency = std::max(shake.frequency, 0.0f);
  shake.seed = nextSeed_++;
  shakes_.push_back(shake);
}

void ImpulseChannel::Start(Scene& scene, float amplitude, float frequency, float duration) {
  Shake shake{Time::unscaledTime(), amplitude, frequency, duration, 0};
  if (auto* channel = scene.FindSystem<ImpulseChannel>()) {
    channel->Add(shake);
    return;
  }
  scene.AtEndOfFrame([&scene, shake] { scene.System<ImpulseChannel>().Add(shake); });
}

Vector2 ImpulseChannel::OffsetAt(double time) const {
  Vector2 sum;
  for (const Shake& s : shakes_) {
    double t = time - s.start;
    if (t < 0.0 || t >= s.duration) continue;
    double fade = 1.0 - t / s.duration;
    double envelope = s.amplitude * fade * fade;
    double w = kTwoPi * s.frequency * t;
    // Two incommensurate partials per axis give an irregular wobble; /1.5 keeps the peak at 1.
    double x = (std::sin(w + Phase(s.seed, 0)) + 0.5 * std::sin(2.3 * w + Phase(s.seed, 1))) / 1.5;
    double y = (std::sin(1.1 * w + Phase(s.seed, 2)) + 0.5 * std::sin(2.7 * w + Phase(s.seed, 3))) / 1.5;
    sum += Vector2{static_cast<float>(x * envelope), static_cast<float>(y * envelope)};
  }
  return sum;
}

int ImpulseChannel::ActiveCount(double time) const {
  int n = 0;
  for (const Shake& s : shakes_) n += (time >= s.start && time - s.start < s.duration);
  return n;
}

void ImpulseChannel::Update() {
  double now = Time::unscaledTime();
  // A clock that went back (a reset) ends every shake.
  std::erase_if(shakes_, [now](const Shake& s) { return now < s.start || now - s.start >= s.duration; });
}

}  // namespace engine
