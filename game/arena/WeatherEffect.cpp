#include "game/arena/WeatherEffect.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace game {

using engine::Color;
using engine::Vector2;

WeatherEffect::WeatherEffect() {
  sortingLayerName = "Effects";
  sortingOrder = -50;
}

void WeatherEffect::Configure(const WeatherDefinition& weather) {
  weather_ = weather;
  particles_.clear();
  scattered_ = false;
}

float WeatherEffect::Rand(float a, float b) {
  rng_ = rng_ * 1664525u + 1013904223u;
  return a + (b - a) * (static_cast<float>(rng_ >> 8) / 16777216.0f);
}

WeatherEffect::Particle WeatherEffect::Spawn(const engine::Bounds2D& view) {
  Particle p;
  p.pos = {Rand(view.min.x, view.max.x), Rand(view.min.y, view.max.y)};
  p.phase = Rand(0.0f, 6.28f);
  p.spin = Rand(-180.0f, 180.0f);
  p.color = weather_.color;
  const std::string& k = weather_.kind;
  if (k == "rain") {
    p.vel = {weather_.wind, -Rand(160.0f, 220.0f)};
    p.size = Rand(5.0f, 9.0f);
    p.color.a *= Rand(0.45f, 0.8f);
  } else if (k == "snow") {
    p.vel = {weather_.wind, -Rand(10.0f, 22.0f)};
    p.size = Rand(0.5f, 1.3f);
    p.color.a *= Rand(0.6f, 1.0f);
  } else if (k == "leaves") {
    p.vel = {weather_.wind + Rand(-4.0f, 4.0f), -Rand(8.0f, 16.0f)};
    p.size = Rand(1.6f, 2.6f);
    // Leaves vary around the given colour: some lighter, some darker.
    p.color = Color::Lerp(weather_.color, Rand(0, 1) < 0.5f ? Color::FromHex(0xF2C14E) : Color::FromHex(0x8C3B1F),
                          Rand(0.0f, 0.6f));
  } else if (k == "fog") {
    p.vel = {weather_.wind + Rand(-2.0f, 2.0f), Rand(-0.5f, 0.5f)};
    p.size = Rand(30.0f, 70.0f);
    p.color.a *= Rand(0.12f, 0.22f);
  } else {  // embers
    p.vel = {weather_.wind + Rand(-3.0f, 3.0f), Rand(6.0f, 16.0f)};
    p.size = Rand(0.35f, 0.8f);
  }
  return p;
}

void WeatherEffect::Scatter(const engine::Bounds2D& view) {
  int count = weather_.kind == "none" ? 0 : static_cast<int>(weather_.rate);
  particles_.clear();
  for (int i = 0; i < count; ++i) particles_.push_back(Spawn(view));
  scattered_ = true;
}

void WeatherEffect::Update() {
  engine::Camera* cam = engine::Camera::main(scene());
  if (!cam) return;
  engine::Bounds2D view = cam->visibleWorldRect().Expanded(20.0f);
  if (!scattered_) Scatter(view);
  float dt = engine::Time::deltaTime();
  Vector2 size = view.size();
  for (Particle& p : particles_) {
    Vector2 v = p.vel;
    if (weather_.kind == "snow" || weather_.kind == "leaves")
      v.x += std::sin(engine::Time::time() * 1.3f + p.phase) * (weather_.kind == "leaves" ? 10.0f : 5.0f);
    p.pos += v * dt;
    p.phase += dt * p.spin * engine::Deg2Rad;
    // Wrap into the view so the weather always covers it.
    p.pos.x = view.min.x + engine::Mathf::Repeat(p.pos.x - view.min.x, size.x);
    p.pos.y = view.min.y + engine::Mathf::Repeat(p.pos.y - view.min.y, size.y);
  }
}

void WeatherEffect::Draw(engine::DrawContext& ctx) {
  auto& tris = ctx.scratch;
  tris.clear();
  const bool rain = weather_.kind == "rain", leaves = weather_.kind == "leaves";
  for (const Particle& p : particles_) {
    Vector2 c = ctx.ToScreen(p.pos);
    float s = ctx.ToPixels(p.size);
    if (rain) {
      Vector2 tail = ctx.ToScreen(p.pos - p.vel.normalized() * p.size);
      engine::Geometry::BuildStroke({tail, c}, {std::max(ctx.ToPixels(0.18f), 0.6f)}, {p.color}, false, tris);
    } else if (leaves) {
      // A leaf: a narrow diamond turning as it falls.
      Vector2 a = engine::RotateVector({s, 0}, p.phase * engine::Rad2Deg);
      Vector2 b = engine::RotateVector({0, s * 0.45f}, p.phase * engine::Rad2Deg);
      tris.push_back({c + a, p.color});
      tris.push_back({c + b, p.color});
      tris.push_back({c - a, p.color});
      tris.push_back({c - a, p.color});
      tris.push_back({c - b, p.color});
      tris.push_back({c + a, p.color});
    } else if (weather_.kind == "fog") {
      // A soft puff: opaque-ish centre fading to nothing at the rim.
      std::vector<Vector2> rim = engine::Geometry::Circle(c, s, 24);
      engine::Color edge = p.color.WithAlpha(0.0f);
      for (size_t i = 0; i < rim.size(); ++i) {
        tris.push_back({c, p.color});
        tris.push_back({rim[i], edge});
        tris.push_back({rim[(i + 1) % rim.size()], edge});
      }
    } else {
      std::vector<Vector2> circle = engine::Geometry::Circle(c, s, 8);
      for (size_t i = 1; i + 1 < circle.size(); ++i) {
        tris.push_back({circle[0], p.color});
        tris.push_back({circle[i], p.color});
        tris.push_back({circle[i + 1], p.color});
      }
    }
  }
  ctx.Fill(tris);
}

}  // namespace game
