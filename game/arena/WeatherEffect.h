#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderable.h"
#include "game/arena/MapStyle.h"

namespace game {

/// One weather (rain, snow, drifting leaves, fog, embers): particles that fill the camera's
/// view, fall or drift, and wrap around its edges so the weather covers whatever the camera
/// shows. Purely visual; it has its own generator so it never disturbs the game's draws.
class WeatherEffect : public engine::Renderable {
 public:
  WeatherEffect();
  /// Sets the kind and density; particles are scattered on the next update.
  void Configure(const WeatherDefinition& weather);
  const WeatherDefinition& weather() const { return weather_; }
  size_t particleCount() const { return particles_.size(); }

  void Update() override;
  void Draw(engine::DrawContext& ctx) override;
  bool wantsUpdates() const override { return true; }

 private:
  struct Particle {
    engine::Vector2 pos;  // world
    engine::Vector2 vel;
    float size, phase, spin;
    engine::Color color;
  };
  float Rand(float a, float b);
  Particle Spawn(const engine::Bounds2D& view);
  void Scatter(const engine::Bounds2D& view);

  WeatherDefinition weather_;
  std::vector<Particle> particles_;
  uint32_t rng_ = 0x9E3779B9u;
  bool scattered_ = false;
};

}  // namespace game
