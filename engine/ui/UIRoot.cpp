/*
 * Maps points between screen pixels, reference units and world units, and keeps the root listed
 * with the UI system while enabled. Pixels and reference units differ by one uniform scale and a
 * flipped y axis; the Transform does the step to world.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UIRoot::OnEnable() { scene().System<UISystem>().AddRoot(this); }
void UIRoot::OnDisable() {
  // Uses `FindSystem` so that leaving never creates the system.
  if (auto* s = scene().FindSystem<UISystem>()) s->RemoveRoot(this);
}

float UIRoot::ScaleFor(Vector2 screen) const {
  if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  // The smaller ratio fits both axes: 2560x1080 over 1920x1080 gives min(1.33, 1) = 1, so
  // 2560x1080 units are visible.
  return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

Vector2 UIRoot::VisibleSize(Vector2 screen) const { return screen / ScaleFor(screen); }

Vector2 UIRoot::ScreenToReference(Vector2 px, Vector2 screen) const {
  float s = ScaleFor(screen);
  return {(px.x - screen.x * 0.5f) / s, (screen.y * 0.5f - px.y) / s};
}

Vector2 UIRoot::ReferenceToScreen(Vector2 r, Vector2 screen) const {
  float s = ScaleFor(screen);
  return {screen.x * 0.5f + r.x * s, screen.y * 0.5f - r.y * s};
}

Vector2 UIRoot::ScreenToReference(Vector2 px) const { return ScreenToReference(px, Input::screenSize()); }
Vector2 UIRoot::ReferenceToScreen(Vector2 r) const { return ReferenceToScreen(r, Input::screenSize()); }

Vector2 UIRoot::ReferenceToWorld(Vector2 r) const { return transform().TransformPoint(r); }
Vector2 UIRoot::WorldToReference(Vector2 w) const { return transform().InverseTransformPoint(w); }
Vector2 UIRoot::ScreenToWorld(Vector2 px) const { return ReferenceToWorld(ScreenToReference(px)); }

}  // namespace engine
