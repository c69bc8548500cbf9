#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class UISystem;

/// Keyboard and gamepad focus for desktop players in menus: arrow keys, the d-pad or the left
/// stick move the focus to the nearest button in that direction, Enter (or gamepad A) presses
/// and clicks the focused button. Only enabled, navigable buttons of the topmost panel layer
/// that has any are candidates, so a message box keeps the focus to itself. A pointer press
/// drops the focus; the next direction key picks the button nearest the screen centre.
class FocusNavigator {
 public:
  /// Off: direction and submit keys are left to the game alone.
  bool enabled = true;
  /// Seconds (real time) a held stick or key waits before repeating, and between repeats.
  float repeatDelay = 0.4f;
  float repeatInterval = 0.15f;

  void Update(UISystem& ui, Vector2 screenSize);
  /// Moves the focus to this button (null: none), with OnSelect messages.
  void Select(Button* b);
  Button* focused() const { return focused_.get(); }

  /// The buttons focus may go to now.
  static std::vector<Button*> Candidates(UISystem& ui, Vector2 screenSize);
  /// The candidate best reached from `from` going in `dir` (null when none lies that way).
  static Button* Neighbour(const std::vector<Button*>& candidates, Vector2 fromCenter, Vector2 dir);

 private:
  Vector2 ReadDirection();

  Ref<Button> focused_;
  Ref<Button> pressing_;
  Vector2 heldDir_;
  float nextRepeat_ = 0.0f;
};

}  // namespace engine
