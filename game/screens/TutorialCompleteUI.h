#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace game {

/// The tutorial's closing screen: pays the reward when shown and, on its button, takes the
/// player to the menu behind a short loading screen, then calls the stored callback.
class TutorialCompleteUI : public GameUI<TutorialCompleteUI> {
 public:
  static constexpr int kRewardCoins = 1000;

  /// Called once the screen has been left for the menu.
  std::function<void()> onCompleteTutorial;

  /// Shows the screen, keeps the callback and adds the reward to the coins.
  void Show(std::function<void()> onComplete);
  /// The button: the closing sequence.
  void ClickMenu();

  static TutorialCompleteUI* Build(engine::GameObject* uiRoot);

 private:
  engine::Sequence Closing();
  bool closing_ = false;
};

}  // namespace game
