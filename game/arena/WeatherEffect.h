#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/arena/MapStyle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// One weather (rain, snow, drifting leaves, fog, embers) as a particle effect on its object.
/// The emitter stays over whatever the camera shows: along the top of the view for falling
/// weathers, along the bottom for rising embers, over the whole view for fog. Particles live in
/// the world, so they drift past as the camera moves. When switched on it fills the view at
/// once instead of starting from an empty sky.
class WeatherEffect : public engine::Component {
 public:
  /// Sets the kind and density (`rate` = particles in view) and builds the particle effect.
  void Configure(const WeatherDefinition& weather);
  const WeatherDefinition& weather() const { return weather_; }
  engine::ParticleSystem* particles() const { return particles_.get(); }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  /// Places the emitter over the camera's view; false without a camera.
  bool FollowCamera();

  WeatherDefinition weather_;
  engine::Ref<engine::ParticleSystem> particles_;
  float lifetime_ = 5.0f;
};

}  // namespace game
