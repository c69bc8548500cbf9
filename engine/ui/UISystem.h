#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/ChildComponents.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class RenderDevice;
class UIRoot;
class UIWidget;

/// The scene's UI service: knows the UI roots, and every frame (after the components' Update)
/// pins anchored widgets, routes the frame's pointer messages to widgets and moves keyboard /
/// gamepad focus. `Draw` paints every root over whatever was drawn before (the world).
/// Made on first use by `scene.System<UISystem>()`; UI roots register themselves.
class UISystem : public SceneSystem {
 public:
  explicit UISystem(Scene& scene);

  void Update() override;
  int order() const override { return -100; }

  /// Engine-internal: UIRoot registers and leaves.
  void AddRoot(UIRoot* root);
  void RemoveRoot(UIRoot* root);
  /// The live, active roots in registration order.
  std::vector<UIRoot*> roots() const;
  /// The first root (its mapping converts pointer positions); null when there is none.
  UIRoot* primaryRoot() const;

  /// The topmost raycast-target widget under a screen point (last root first), or null.
  UIWidget* Raycast(Vector2 screenPx, Vector2 screenSize) const;
  /// The same, in one root's reference units.
  static UIWidget* RaycastReference(UIRoot& root, Vector2 reference);
  /// Pins anchored widgets to the screen sides for a screen of this size.
  void ApplyAnchors(Vector2 screenSize);

  /// Draws every root onto the device (its size gives the screen size), then a ring around the
  /// button that has keyboard / gamepad focus.
  void Draw(RenderDevice& device);
  /// Colour of the focus ring.
  Color focusRingColor{1.0f, 0.84f, 0.25f, 1.0f};

  /// The pointer being delivered now (valid inside pointer messages).
  const UIPointerInfo& currentPointer() const { return router_.current(); }
  /// Screen position of the pointer being delivered now (pixels, y down).
  Vector2 lastTouchPosition() const { return router_.current().screenPosition; }
  /// True while this pointer is down on a UI widget.
  bool IsPointerOverUI(int pointerId) const { return router_.IsPressingUI(pointerId); }
  PointerRouter& router() { return router_; }
  FocusNavigator& navigator() { return navigator_; }

 private:
  void DrawFocusRing(RenderDevice& device, Vector2 screen);
  std::vector<Ref<UIRoot>> roots_;
  // Each root's widgets, looked through every frame for anchored ones.
  std::unordered_map<const UIRoot*, ChildComponents<UIWidget>> anchorWidgets_;
  PointerRouter router_;
  FocusNavigator navigator_;
};

}  // namespace engine
