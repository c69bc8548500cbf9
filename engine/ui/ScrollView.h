#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIBounds.h"

namespace engine {

class UIPanel;

/// Drag-to-scroll for the content of a clipping panel on the same object. Dragging (anywhere
/// on the content: buttons inside pass their drags up to it) moves the panel along `movement`
/// and shifts its clip back, so the window stays still while the content slides. Let go, the
/// content glides on and slows (momentum); content dragged past its edge resists and springs
/// back inside the window (`restrictWithinPanel`). Real time throughout.
/// The content is every widget below the panel object (not on it); a content smaller than the
/// window rests against its left (horizontal) or top (vertical) side.
class ScrollView : public Component, public IPointerHandler {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  /// How fast a glide slows (per second, exponential) and the speed below which it stops
  /// (reference units per second).
  float dampenStrength = 6.0f;
  float stopSpeed = 20.0f;
  /// Strength of the spring that brings dragged-out content back.
  float springStrength = 13.0f;

  Event<> onDragStarted;
  Event<> onDragFinished;
  /// Raised when the content comes to rest after a drag, a glide or a spring.
  Event<> onStoppedMoving;

  void Update() override;

  bool handlesDrag() const override { return true; }
  void OnPress(bool isDown) override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;

  /// Moves the content by a delta in the panel's parent units (clip kept in place).
  void MoveRelative(Vector2 delta);
  /// Springs (or, `instant`, jumps) the content back inside the window; false when it was in.
  bool RestrictWithinBounds(bool instant);
  /// How far the content must move to sit inside the window (zero when it does).
  Vector2 ConstrainOffset() const;
  /// Bounds of the content in the panel's local units.
  Bounds2D contentBounds() const;
  bool isDragging() const { return dragging_; }
  /// Current glide speed (the panel parent's units per second).
  Vector2 velocity() const { return velocity_; }
  UIPanel* panel() const;

 private:
  Vector2 Restrict(Vector2 v) const;
  Vector2 ReferenceToParent(Vector2 referenceDelta) const;

  bool pressed_ = false;
  bool dragging_ = false;
  bool gliding_ = false;
  Vector2 velocity_;
  Vector2 frameDrag_;
};

}  // namespace engine
