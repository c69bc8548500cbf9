/*
 * Lets a test place sprites in world units, draw them and ask for the colour at a world point. The
 * constructor gives camera and device the same pixel size, which is what makes a projected point a
 * valid device coordinate. Call Draw after adding or changing sprites and before At, which reads
 * only what is already drawn.
 */
#pragma once
// A small scene with a camera and a headless device, for tests that draw and read pixels.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {

struct DrawnScene {
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::RenderDevice> device;

  explicit DrawnScene(int width = 400, int height = 300) {
    engine::Time::Reset();
    device = engine::RenderDevice::CreateHeadless(width, height);
    engine::GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::black();
    camera->SetPixelSize(width, height);
  }
  engine::SpriteRenderer* Sprite(const std::string& shape, engine::Vector2 pos, engine::Vector2 size,
                                 engine::Color color, int order = 0) {
    engine::GameObject* o = scene.CreateGameObject(shape);
    o->transform().SetPosition(pos);
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::Sprite::Of(shape);
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    // Without an outline, pixels near the edge keep the sprite's own colour.
    s->outlineWidth = 0;
    return s;
  }
  void Draw() { engine::Renderer::DrawScene(scene, *device); }
  /// The pixel where a world point lands.
  engine::Color At(engine::Vector2 world) {
    // The casts drop the fraction, so 200.7 reads pixel 200; the point should project inside the
    // device.
    engine::Vector2 p = camera->WorldToScreenPoint(world);
    return device->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

// The tolerance is inclusive, and alpha is ignored.
inline bool Near(engine::Color a, engine::Color b, float tol = 0.03f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

}  // namespace rendertest
