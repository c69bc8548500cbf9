#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace game {

/// The tutorial's hints: one panel per step near the top of the screen. The screen has no
/// behaviour of its own; the tutorial controller switches the panels.
class TutorialUI : public GameUI<TutorialUI> {
 public:
  TutorialUI() { coversArena = false; }  // hints shown with the fight, not over it
  /// The six hint panels, in step order.
  struct Hints {
    engine::GameObject *move = nullptr, *jump = nullptr, *pickup = nullptr, *attack = nullptr,
                       *throwWeapon = nullptr, *kill = nullptr;
  };

  /// Builds the screen (hidden, every hint off) under the UI root.
  static TutorialUI* Build(engine::GameObject* uiRoot, Hints& hints);
};

}  // namespace game
