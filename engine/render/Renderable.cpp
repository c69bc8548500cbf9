/*
 * Keeps a component listed for drawing while it is enabled and tests its bounds against a camera,
 * where one without bounds counts as visible.
 */
#include "engine/render/Renderable.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {

namespace {
uint64_t gNextSerial = 0;
}

void Renderable::OnEnable() {
  // Numbers start at 1, so 0 means not yet numbered; re-enabling keeps the first number.
  if (serial_ == 0) serial_ = ++gNextSerial;
  scene().System<RenderList>().Add(this);
}

void Renderable::OnDisable() {
  if (auto* list = scene().FindSystem<RenderList>()) list->Remove(this);
}

bool Renderable::IsVisibleTo(const Camera& camera) const {
  if (!isActiveAndEnabled()) return false;
  Bounds2D b;
  if (!GetWorldBounds(b)) return true;
  return camera.IsVisible(b);
}

bool Renderable::isVisible() const {
  Camera* cam = Camera::main(scene());
  return cam && IsVisibleTo(*cam);
}

}  // namespace engine
