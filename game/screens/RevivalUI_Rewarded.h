#pragma once
#include "game/screens/RevivalUIBase.h"

namespace game {

/// The revival offer after the player's fighter dies: watch a rewarded video within 5 s to fight
/// on, or decline.
class RevivalUI_Rewarded : public RevivalUIBase<RevivalUI_Rewarded> {
 public:
  /// Asks for a rewarded video (once: the button does nothing while it plays); when it
  /// completes the offer closes with revival. The countdown stands still while it plays.
  void ClickWatchVideo();

  static RevivalUI_Rewarded* Build(engine::GameObject* uiRoot);
};

}  // namespace game
