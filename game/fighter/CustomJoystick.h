#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerHandler.h"

namespace game {

/// A knob in a ring: the base (`parent`) holds the knob (`child`), which follows the touch but
/// stays within `radius` of the base centre; an arrow shows the direction while the knob is at
/// the edge. Sits on the widget that takes the touches.
class CustomJoystick : public engine::Component, public engine::IPointerHandler {
 public:
  /// The UI root; its local units are reference units measured from the screen centre.
  engine::Ref<engine::GameObject> root;
  /// The base (ring) and the knob, a child of the base.
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> child;
  /// Shown only when the knob is at the edge of the ring.
  engine::Ref<engine::GameObject> arrow;
  /// Largest distance of the knob from the base centre, root units.
  float radius = 100.0f;
  /// The base's local position at rest, recorded when created.
  engine::Vector2 baseParentPosition;

  /// The latest touch position in the root's local units: the pointer in screen pixels less
  /// half the screen (whole pixels), y up, divided by the UI scale.
  engine::Vector2 GetLocalMousePos() const;
  /// Places the knob for a touch at root-local `touch` (clamped to the ring; the arrow follows).
  void MoveKnobTo(engine::Vector2 touch);

  void OnDrag(engine::Vector2 delta) override;
  void OnPress(bool isDown) override;
  bool handlesDrag() const override { return true; }

  void Awake() override;
  void OnEnable() override;
  bool wantsUpdates() const override { return false; }

 protected:
  void ResetKnob();
};

}  // namespace game
