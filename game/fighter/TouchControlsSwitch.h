#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIWidget;
}

namespace game {

/// Shows the on-screen joystick and buttons only to a player who touches the screen: they come
/// up at the first touch (and from the start on a phone) and go away again once the keyboard,
/// the mouse or a gamepad is used, so that on a desktop they do not cover the arena. Hidden
/// controls stay in place (their slides keep running) but are not drawn and take no pointer.
class TouchControlsSwitch : public engine::Component {
 public:
  /// The control groups shown and hidden together.
  std::vector<engine::Ref<engine::GameObject>> groups;
  /// Shown before any input arrives (true on phones).
  bool shownAtStart = false;

  bool shown() const { return shown_; }
  void Start() override;
  void Update() override;

 private:
  struct Look {
    engine::Ref<engine::UIWidget> widget;
    float alpha = 1.0f;
    bool raycastTarget = false;
  };
  void Show(bool show);
  bool shown_ = true;
  std::vector<Look> looks_;
};

}  // namespace game
