/*
 * Chooses the main camera of a scene from one list shared by all scenes, and converts points
 * between world, viewport and screen space. Cameras enter the list on enable and leave it on
 * disable or destruction, so its order is the order of enabling, which the choice depends on.
 * Screen conversions pass through viewport space, where y is flipped.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

namespace {
// Every enabled camera of every scene; a camera leaves the list when disabled or destroyed.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> list;
  return list;
}

Camera* Best(const Scene* scene) {
  Camera* best = nullptr;
  for (Camera* c : Enabled()) {
    if (scene && &c->scene() != scene) continue;
    if (!best) {
      best = c;
      continue;
    }
    auto rank = [](Camera* x) { return std::make_tuple(x->gameObject().CompareTag("MainCamera"), x->depth); };
    // The tag is compared before depth: a tagged camera at depth 0 beats an untagged one at depth
    // 5.
    if (rank(c) >= rank(best)) best = c;  // the list is in enable order: later wins ties
  }
  return best;
}
}  // namespace

Camera* Camera::main(const Scene& scene) { return Best(&scene); }

Camera* Camera::main() {
  if (Enabled().empty()) return nullptr;
  return Best(&Enabled().back()->scene());
}

void Camera::OnEnable() {
  auto& list = Enabled();
  // Dropping an old entry first keeps each camera in the list once and moves it to the back on a
  // repeated enable.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
}

void Camera::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera::~Camera() { OnDisable(); }

void Camera::SetPixelSize(int width, int height) {
  // A size of zero or less keeps the former value, so aspect() has no zero to divide by.
  if (width > 0) pixelWidth_ = width;
  if (height > 0) pixelHeight_ = height;
}

float Camera::visibleHeight() const {
  float fov = Mathf::Clamp(fieldOfView, 1.0f, 179.0f);
  return 2.0f * std::max(distance, 1e-3f) * std::tan(fov * 0.5f * Deg2Rad);
}

Bounds2D Camera::visibleWorldRect() const {
  // A rotated view is not axis-aligned, so all four corners have to be included.
  Bounds2D b{ViewportToWorldPoint({0, 0}), ViewportToWorldPoint({0, 0})};
  b.Encapsulate(ViewportToWorldPoint({1, 0}));
  b.Encapsulate(ViewportToWorldPoint({0, 1}));
  b.Encapsulate(ViewportToWorldPoint({1, 1}));
  return b;
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
  Vector2 local = RotateVector(world - transform().position(), -transform().rotation());
  return {local.x / visibleWidth() + 0.5f, local.y / visibleHeight() + 0.5f};
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const {
  Vector2 local{(viewport.x - 0.5f) * visibleWidth(), (viewport.y - 0.5f) * visibleHeight()};
  return transform().position() + RotateVector(local, transform().rotation());
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  Vector2 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth_), (1.0f - v.y) * static_cast<float>(pixelHeight_)};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(pixelWidth_), 1.0f - screen.y / static_cast<float>(pixelHeight_)});
}

}  // namespace engine
