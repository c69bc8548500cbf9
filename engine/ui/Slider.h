#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class UIWidget;

/// A value 0..1 set by pressing or dragging along the widget on its object (the track). The
/// `foreground` shows it: a filled sprite fills to the value, any other widget is sized to the
/// value along the track (give it a pivot on the track's start side). An optional `thumb`
/// object is placed at the value along the track. `onChange` reports every new value.
class Slider : public Component, public IPointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  Ref<UIWidget> foreground;
  Ref<GameObject> thumb;
  /// Above 1: the value snaps to this many evenly spaced steps (0 and 1 included).
  int numberOfSteps = 0;
  Event<float> onChange;

  void Awake() override;
  void Start() override;

  float value() const { return value_; }
  /// Sets the value (clamped, snapped to steps); shows it and raises `onChange` when it changes.
  void SetValue(float v);
  /// The value at a world point over the track.
  float ValueAt(Vector2 world) const;
  /// Shows the current value on the foreground and thumb.
  void ForceUpdate();

  bool handlesDrag() const override { return true; }
  void OnPress(bool isDown) override;
  void OnDrag(Vector2 delta) override;

 private:
  void SetFromPointer();
  UIWidget* track() const;

  float value_ = 1.0f;
  Vector2 fullForegroundSize_;
  bool sized_ = false;
};

}  // namespace engine
