#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
class TweenScale;
}  // namespace engine

namespace game {

/// The end of a level: a win or lose banner, the level's challenge coins counted into the purse
/// (with a rewarded video for five times the total), then the continue and menu buttons.
class EndgameUI : public GameUI<EndgameUI> {
 public:
  engine::Ref<engine::GameObject> bannerWin, bannerLose;
  engine::Ref<TweenManager> _tweenManagerShowButton, _tweenManagerHideButton;
  /// Scale tweener of the watch-video button (0 = hidden, 1 = shown).
  engine::Ref<engine::TweenScale> buttonWatchVideo;
  engine::Ref<engine::GameObject> x2CoinGroup, x2CoinVipGroup;
  engine::Ref<engine::Label> lblCoinEarnWatchVideo;
  /// Challenge rows the screen shows (the level's first three challenges).
  static constexpr size_t kChallengeRows = 3;
  /// Coins of this level's challenges.
  float totalCoin = 0;
  /// Per-challenge payouts of this level and their labels (none until the level has
  /// challenges).
  std::vector<float> payouts;
  std::vector<engine::Ref<engine::Label>> payoutLabels;
  /// Shows "Level N" on a win.
  engine::Ref<engine::Label> lblResult;

  using GameUI<EndgameUI>::SShow;
  /// Shows the screen for a won or lost level and starts the coin count.
  void SShow(bool isWin);
  void HHide() override;
  void ClickShare();
  /// Five times the challenge coins for a watched video.
  void ClickWatchVideo();
  /// The next level (or the same one again after a loss).
  void ClickContinue();
  /// Back to the menu.
  void ClickMenu();
  void ShowButton();
  void HideButton();
  /// The continue and menu buttons are up.
  bool buttonsShown() const { return buttonsShown_; }

  static EndgameUI* Build(engine::GameObject* uiRoot);

 private:
  engine::Sequence CoinAnimation();
  engine::Sequence Leave(bool toMenu);
  engine::SequenceHandle coinAnimation_;
  bool buttonsShown_ = false;
};

}  // namespace game
