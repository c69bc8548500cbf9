#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class UIWidget;

/// A pressable control on the object of a widget (usually a sprite, its hit rectangle). Looks:
/// normal, hover (mouse over or keyboard focus), pressed and disabled, each a colour tint that
/// multiplies the target widget's own colour and a scale of the target object, eased over
/// `duration` real seconds (so buttons respond while the game is paused).
/// Events: `onPress` when a pointer goes down on it, `onRelease` when that pointer comes up
/// (wherever), `onClick` when it comes up over the button without having dragged away.
/// A disabled button sends nothing and takes no pointers: presses fall through to what lies
/// beneath it. A button hidden while held sends `onRelease`, so a held control never sticks.
class Button : public Component, public IPointerHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  /// Object whose widget is tinted and whose scale changes (default: this one).
  GameObject* tweenTarget = nullptr;
  /// Tints (multiplying the target widget's colour as it was when the button started).
  Color hover{1.12f, 1.12f, 1.12f, 1.0f};
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.5f, 0.5f, 0.5f, 0.85f};
  /// Scales (multiplying the target's scale as it was when the button started). With both at
  /// 1 the button never touches the scale (leave it to a scale tween on the same object).
  float hoverScale = 1.04f;
  float pressedScale = 0.94f;
  /// Seconds of real time to ease between looks.
  float duration = 0.08f;
  /// Reached by keyboard and gamepad focus.
  bool navigable = true;

  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnHover(bool isOver) override;
  void OnPress(bool isDown) override;
  void OnClick() override;
  void OnSelect(bool selected) override;

  bool isEnabled() const { return isEnabled_; }
  /// Disabling shows the disabled look and stops taking pointers (the component itself stays
  /// enabled; `Component::SetEnabled` is another matter).
  void SetIsEnabled(bool e);
  /// Takes the target widget's current colour and the target's scale as the normal look.
  void CaptureDefaults();
  State state() const { return state_; }
  /// The widget on this object (its hit rectangle), or null.
  UIWidget* widget() const;
  /// Jumps to the look of the current state without easing.
  void SnapToState();

 private:
  void SetState(State s);
  Color TintFor(State s) const;
  float ScaleFor(State s) const;
  bool scales() const { return hoverScale != 1.0f || pressedScale != 1.0f; }
  GameObject& target() const { return tweenTarget ? *tweenTarget : gameObject(); }

  bool isEnabled_ = true;
  bool hovered_ = false;
  bool selected_ = false;
  bool held_ = false;
  bool captured_ = false;
  State state_ = State::Normal;
  Color defaultColor_;
  Vector2 defaultScale_ = Vector2::one();
  Color fromTint_ = Color::white(), toTint_ = Color::white();
  float fromScale_ = 1.0f, toScale_ = 1.0f;
  float blend_ = 1.0f;
};

}  // namespace engine
