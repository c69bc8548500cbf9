#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIWidget;
}

namespace game {

class InputController;
class TouchControlsSwitch;

/// The keys, shown for a few seconds when the player first gets control in a run (unless the
/// on-screen controls are up: those explain themselves), then faded out.
class KeyHintCard : public engine::Component {
 public:
  engine::Ref<InputController> input;
  engine::Ref<TouchControlsSwitch> touchControls;
  /// The card; its alpha fades everything on it.
  engine::Ref<engine::UIWidget> card;
  /// Seconds the card stays, and the fade at their end (real time).
  float showTime = 7.0f;
  float fadeTime = 1.0f;

  bool showing() const { return shownAt_ >= 0.0f && !done_; }
  void Start() override;
  void Update() override;

  /// Lets the next control in this run show the card again (tests).
  static void ResetForRun();
  /// The card stays away for the rest of the run (footage is filmed without it).
  static void HoldBackForRun();

 private:
  void Hide();
  float shownAt_ = -1.0f;
  bool done_ = false;
};

}  // namespace game
