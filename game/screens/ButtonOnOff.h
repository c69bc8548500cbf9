#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
}

namespace game {

/// An on/off switch: a knob that sits at +`switchPosition` (On) or -`switchPosition` (Off)
/// along its track. A click toggles it (no debounce: a switch answers every tap). Listeners
/// hear every state set through `OnStateChange`. `Build` makes one in the house look; its
/// track is green when on and grey when off.
class ButtonOnOff : public engine::Component {
 public:
  enum class OnOffState { On = 0, Off = 1 };

  OnOffState currentState = OnOffState::On;
  engine::Ref<engine::GameObject> switchKnob;
  /// Knob offset from the track's centre (reference units).
  float switchPosition = 40.0f;
  /// Tinted by the state (optional).
  engine::Ref<engine::UISprite> track;
  engine::Color colorOn{0.3f, 0.82f, 0.38f, 1.0f};
  engine::Color colorOff{0.45f, 0.48f, 0.56f, 1.0f};
  engine::Event<OnOffState> OnStateChange;

  /// Sets the state, tells the listeners and moves the knob.
  void SetState(OnOffState state);
  /// Sets the state without telling the listeners (showing a stored value).
  void ShowState(OnOffState state);
  /// Toggles.
  void ClickThis();
  bool isOn() const { return currentState == OnOffState::On; }

  bool wantsUpdates() const override { return false; }

  /// A switch of `size` at `pos` under `parent`, starting in `state`.
  static ButtonOnOff* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                            engine::Vector2 size = {150, 70}, OnOffState state = OnOffState::On);
};

}  // namespace game
