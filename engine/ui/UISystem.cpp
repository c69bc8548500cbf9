/*
 * Runs the UI of a scene in two separate passes over the registered roots. `Update` pins anchored
 * widgets, then routes pointers, then moves focus; `Draw` pins again, paints the collected widgets
 * root by root and ends with the focus ring. Drawing and hit testing share the order from
 * `UIDrawOrder::Collect`, walked forward to paint and backward to pick, so the widget painted last
 * is the first one tried.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UISystem::UISystem(Scene&) {
  // The UI draws over the world of any scene that has one (adding replaces the pass by name).
  Renderer::AddOverlayPass("ui", [](Scene& s, RenderDevice& d) {
    // Looks the system up without creating it, so a scene that has no UI system draws nothing
    // here.
    if (auto* ui = s.FindSystem<UISystem>()) ui->Draw(d);
  });
}

void UISystem::Draw(RenderDevice& device) {
  const Vector2 screen{static_cast<float>(device.width()), static_cast<float>(device.height())};
  // Pins again for the device's size, since `Update` used the input's screen size.
  ApplyAnchors(screen);
  for (UIRoot* root : roots()) {
    UIPainter painter(device, *root);
    bool clipped = false;
    Bounds2D clip{};
    for (const UIDrawItem& item : UIDrawOrder::Collect(*root)) {
      // The clip is set only when it differs from the previous item's; rectangles are compared
      // only while clipping is on.
      if (item.clipped != clipped || (clipped && (item.clip.min != clip.min || item.clip.max != clip.max))) {
        clipped = item.clipped;
        clip = item.clip;
        painter.SetClip(clipped, clip);
      }
      // `Begin` must come before `OnFill`, which draws in the local space it sets up.
      painter.Begin(*item.widget);
      if (Renderer::profiling())
        Renderer::Profile(device, "ui:" + Renderer::KindOf(typeid(*item.widget)),
                          [&] { item.widget->OnFill(painter); });
      else
        item.widget->OnFill(painter);
    }
    painter.End();
  }
  DrawFocusRing(device, screen);
}

void UISystem::DrawFocusRing(RenderDevice& device, Vector2 screen) {
  Button* b = navigator_.focused();
  UIWidget* w = b ? b->widget() : nullptr;
  UIRoot* root = w ? w->root() : nullptr;
  if (!root || !w->gameObject().activeInHierarchy()) return;
  // A bright frame a little outside the button, so keyboard and pad players see where they are.
  const auto corners = w->worldCorners();
  Vector2 centre;
  std::vector<Vector2> ring;
  for (Vector2 c : corners) ring.push_back(root->ReferenceToScreen(root->WorldToReference(c), screen));
  for (Vector2 p : ring) centre += p * 0.25f;
  // Thickness and margin follow the screen height with a minimum in pixels: at 1080 the margin is
  // 8.64, at 400 it stays 4.
  const float pad = std::max(4.0f, screen.y * 0.008f);
  for (Vector2& p : ring) {
    // Each corner moves diagonally away from the centre, judged by the sign of its offset on each
    // axis.
    Vector2 out = p - centre;
    p += Vector2{out.x < 0 ? -pad : pad, out.y < 0 ? -pad : pad};
  }
  device.StrokePolyline(ring, std::max(3.0f, screen.y * 0.006f), focusRingColor, true);
}

void UISystem::AddRoot(UIRoot* root) {
  // Adding a root twice keeps its first place, which decides draw order and the primary root.
  for (auto& r : roots_)
    if (r.get() == root) return;
  roots_.emplace_back(root);
}

void UISystem::RemoveRoot(UIRoot* root) {
  // Entries whose root is already gone are swept out as well.
  std::erase_if(roots_, [root](const Ref<UIRoot>& r) { return !r || r.get() == root; });
}

std::vector<UIRoot*> UISystem::roots() const {
  std::vector<UIRoot*> out;
  for (auto& r : roots_)
    if (r && r->isActiveAndEnabled()) out.push_back(r.get());
  return out;
}

UIRoot* UISystem::primaryRoot() const {
  for (auto& r : roots_)
    if (r && r->isActiveAndEnabled()) return r.get();
  return nullptr;
}

void UISystem::Update() {
  const Vector2 screen = Input::screenSize();
  // Anchors come first so that pointers and focus work with this frame's positions.
  ApplyAnchors(screen);
  router_.Process(*this, Input::pointerEvents(), screen);
  navigator_.Update(*this, screen);
}

UIWidget* UISystem::RaycastReference(UIRoot& root, Vector2 reference) {
  const Vector2 world = root.ReferenceToWorld(reference);
  std::vector<UIDrawItem> items = UIDrawOrder::Collect(root);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    UIWidget* w = it->widget;
    if (!w->raycastTarget) continue;
    // The clip rectangle is in reference units, so it is tested with `reference`, while the widget
    // itself is tested in world units.
    if (it->clipped && !it->clip.Contains(reference)) continue;
    if (w->HitTestWorld(world)) return w;
  }
  return nullptr;
}

UIWidget* UISystem::Raycast(Vector2 screenPx, Vector2 screenSize) const {
  std::vector<UIRoot*> rs = roots();
  // Later roots are painted over earlier ones, so they are asked first.
  for (auto it = rs.rbegin(); it != rs.rend(); ++it)
    if (UIWidget* w = RaycastReference(**it, (*it)->ScreenToReference(screenPx, screenSize))) return w;
  return nullptr;
}

void UISystem::ApplyAnchors(Vector2 screenSize) {
  for (UIRoot* root : roots()) {
    const Vector2 half = root->VisibleSize(screenSize) * 0.5f;
    for (UIWidget* w : anchorWidgets_[root].Of(root->gameObject())) {
      if (w->anchor == UIAnchor::None) continue;
      // Relies on the order of `UIAnchor`: BottomRight is 9, so i = 8 and side = (1, -1), which on
      // a 1920x1080 view is (960, -540).
      int i = static_cast<int>(w->anchor) - 1;  // 0..8, rows from the top
      Vector2 side{static_cast<float>(i % 3 - 1), static_cast<float>(1 - i / 3)};
      // This overwrites the position on each pass, so an anchored widget is moved through
      // `anchorOffset`.
      w->transform().SetPosition(root->ReferenceToWorld(side * half + w->anchorOffset));
    }
  }
}

}  // namespace engine
