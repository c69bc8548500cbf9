/*
 * Turns a weather definition into particle system settings and keeps the emitter fitted to the
 * camera's view. Configure has to run first, because it sets up the particle system and stores the
 * definition and lifetime the other methods read. OnEnable places the emitter and simulates a
 * whole lifetime; LateUpdate then moves it with the camera.
 */
#include "game/arena/WeatherEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/SoftParticleRenderer.h"

namespace game {

using engine::Color;
using engine::Vector2;

namespace {

struct Look {
  float speedMin, speedMax, sizeMin, sizeMax;
  const char* shape;
};

// An unrecognised kind gets the embers' speeds and sizes, but Configure and FollowCamera compare
// the name itself and so treat it as a falling weather.
Look LookOf(const std::string& kind) {
  if (kind == "rain") return {170.0f, 220.0f, 0.35f, 0.5f, "circle"};
  if (kind == "snow") return {10.0f, 20.0f, 0.9f, 2.0f, "circle"};
  if (kind == "leaves") return {9.0f, 16.0f, 3.0f, 4.6f, "diamond"};
  if (kind == "fog") return {1.0f, 3.0f, 45.0f, 90.0f, "circle"};
  return {7.0f, 15.0f, 0.8f, 1.5f, "circle"};  // embers
}

}  // namespace

void WeatherEffect::Configure(const WeatherDefinition& weather) {
  weather_ = weather;
  particles_ = GetComponent<engine::ParticleSystem>();
  if (!particles_) particles_ = gameObject().AddComponent<engine::ParticleSystem>();
  engine::ParticleSystem& ps = *particles_;
  Look look = LookOf(weather.kind);
  const bool fog = weather.kind == "fog", rain = weather.kind == "rain";

  // Long enough to cross a zoomed-out view.
  float crossing = 320.0f / ((look.speedMin + look.speedMax) * 0.5f);
  // Rain averages 195 units a second and crosses 320 units in about 1.6 seconds; embers, at 11,
  // need 29.1, just under the cap of 30.
  lifetime_ = fog ? 14.0f : std::min(crossing, 30.0f);
  ps.main.looping = true;
  ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps.main.startLifetime = lifetime_;
  ps.main.startSpeed = {look.speedMin, look.speedMax};
  ps.main.startSize = {look.sizeMin, look.sizeMax};
  ps.main.startRotation = {0.0f, 360.0f};
  ps.main.maxParticles = std::max(50, static_cast<int>(weather.rate * 2.0f));
  // The rate is a number of particles alive, so dividing by the lifetime gives births per second:
  // 140 fog puffs living 14 seconds need 10 a second.
  ps.emission.rateOverTime = weather.rate / lifetime_;

  Color c = weather.color;
  if (weather.kind == "leaves")
    ps.main.startColor = {Color::Lerp(c, Color::FromHex(0xF2C14E), 0.4f),
                          Color::Lerp(c, Color::FromHex(0x8C3B1F), 0.4f)};
  else if (fog)
    ps.main.startColor = c.WithAlpha(c.a * 0.22f);
  else if (weather.kind == "embers")
    ps.main.startColor = {c, Color::Lerp(c, Color::white(), 0.5f)};
  else
    ps.main.startColor = {c.WithAlpha(c.a * 0.55f), c};
  if (fog || weather.kind == "embers") {
    // Fade in and out instead of popping.
    engine::Gradient g;
    g.colorKeys = {{0.0f, Color::white()}, {1.0f, Color::white()}};
    // Fades over the first and last quarter of a particle's life, 3.5 seconds each for fog.
    g.alphaKeys = {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}};
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = g;
  }
  if (weather.kind == "leaves" || weather.kind == "snow") {
    ps.rotationOverLifetime.enabled = true;
    ps.rotationOverLifetime.angularVelocity = {-120.0f, 120.0f};
  }

  ps.shape.shapeType = engine::ParticleSystemShapeType::Box;
  ps.shape.randomDirectionAmount = fog ? 1.0f : 0.0f;
  // Falling weathers emit downwards, leaning with the wind; embers rise.
  float speed = (look.speedMin + look.speedMax) * 0.5f;
  // The angle between the fall and the wind: snow averages 15 units a second, so a wind of 15
  // leans it 45 degrees.
  float lean = std::atan2(weather.wind, speed) * engine::Rad2Deg;
  // The signs differ because half a turn also mirrors the lean; this way the same wind carries
  // rising and falling particles to the same side.
  ps.shape.rotation = weather.kind == "embers" ? -lean : 180.0f + lean;

  ps.renderer.shape = look.shape;
  ps.renderer.renderMode =
      rain ? engine::ParticleSystemRenderMode::Stretch : engine::ParticleSystemRenderMode::Billboard;
  ps.renderer.velocityScale = rain ? 0.035f : 0.0f;
  ps.renderer.lengthScale = rain ? 1.0f : 2.0f;
  ps.renderer.glowWidth = 0.0f;
  ps.sortingLayerName = "Effects";
  ps.sortingOrder = -50;
  if (fog) {
    // Fog is drawn as soft puffs, in front of the fighters.
    ps.renderer.enabled = false;
    auto* soft = GetComponent<SoftParticleRenderer>();
    if (!soft) soft = gameObject().AddComponent<SoftParticleRenderer>();
    soft->source = particles_.get();
    soft->sortingLayerName = "Effects";
    soft->sortingOrder = 10;
  }
}

bool WeatherEffect::FollowCamera() {
  engine::Camera* cam = engine::Camera::main(scene());
  // The particle system is null until Configure has run, so an earlier OnEnable or LateUpdate does
  // nothing.
  if (!cam || !particles_) return false;
  engine::Bounds2D view = cam->visibleWorldRect().Expanded(30.0f);
  engine::ParticleSystem& ps = *particles_;
  const std::string& k = weather_.kind;
  Vector2 size = view.size();
  if (k == "fog") {
    transform().SetPosition(view.center());
    ps.shape.scale = size;
  } else {
    // The emitting edge is wide enough for the wind to carry particles in from the side.
    float lean = std::fabs(weather_.wind) / std::max(LookOf(k).speedMin, 1.0f) * size.y;
    // Shifted upwind, 5 units left for a wind of 10. The added width is the drift of the slowest
    // particle over the view's height: leaves at 9 in a wind of 9 drift one full height.
    transform().SetPosition(
        {view.center().x - weather_.wind * 0.5f, k == "embers" ? view.min.y : view.max.y});
    ps.shape.scale = {size.x + lean, 1.0f};
  }
  return true;
}

void WeatherEffect::OnEnable() {
  // The emitter must be in place before the simulation below, since particles live in world space
  // and keep the positions they were born at.
  if (!FollowCamera()) return;
  // Fill the view as if the weather had been going on for a while.
  particles_->Clear();
  particles_->Play();
  // Small steps spread births and movement over time; fog takes about 140 of them, all within this
  // one call.
  for (float t = 0.0f; t < lifetime_; t += 0.1f) particles_->Simulate(0.1f);
}

void WeatherEffect::LateUpdate() { FollowCamera(); }

}  // namespace game
