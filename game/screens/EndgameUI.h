#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"
#include "game/services/RewardedOffer.h"

namespace engine {
class Button;
class Label;
class TweenScale;
}  // namespace engine

namespace game {

class IngameChallengerItemUI;

/// The end of a level: a win or lose banner, the level's kills, damage and time, the level's
/// challenges with the coins of those that are done counted into the purse (three times the
/// reward: the double-coin and VIP badges), a rewarded video for five times the total (once
/// per level), a share button, then the continue and menu buttons.
class EndgameUI : public GameUI<EndgameUI> {
 public:
  /// Times a done challenge's reward is paid (double coins + VIP).
  static constexpr int kPayoutMultiplier = 3;
  /// Times the total a watched video adds.
  static constexpr int kVideoMultiplier = 5;
  /// Where the share button stands beside the watch-video offer (reference units).
  static constexpr float kShareBesideOfferX = -300.0f;

  engine::Ref<engine::GameObject> bannerWin, bannerLose;
  engine::Ref<TweenManager> _tweenManagerShowButton, _tweenManagerHideButton;
  std::vector<engine::Ref<IngameChallengerItemUI>> _ingameChallengerItemUis;
  /// Scale tweener of the watch-video button (0 = hidden, 1 = shown).
  engine::Ref<engine::TweenScale> buttonWatchVideo;
  engine::Ref<engine::Button> btnWatchVideo;
  /// The share button: beside the watch-video offer when there is one, centred when alone.
  engine::Ref<engine::Button> btnShare;
  engine::Ref<engine::GameObject> x2CoinGroup, x2CoinVipGroup;
  engine::Ref<engine::Label> lblCoinEarnWatchVideo;
  /// Challenge rows the screen shows (the level's first three challenges).
  static constexpr size_t kChallengeRows = 3;
  /// Coins of this level's challenges.
  double totalCoin = 0;
  /// Per-row payouts of this level.
  std::vector<int64_t> payouts;
  /// "Level N cleared" / "Level N", and the kills, damage and time of the level.
  engine::Ref<engine::Label> lblResult, lblStats;

  using GameUI<EndgameUI>::SShow;
  /// Shows the screen for a won or lost level and starts the coin count.
  void SShow(bool isWin);
  void HHide() override;
  /// Shares the game (the publisher bridge); a box says what happened.
  void ClickShare();
  /// Five times the challenge coins for a watched video: one payout per level, and no second
  /// request while one is pending.
  void ClickWatchVideo();
  /// The next level (or the same one again after a loss).
  void ClickContinue();
  /// Back to the menu.
  void ClickMenu();
  void ShowButton();
  void HideButton();
  /// The continue and menu buttons are up.
  bool buttonsShown() const { return buttonsShown_; }
  /// The coin count has paid every row.
  bool coinsCounted() const { return coinsCounted_; }
  const RewardedOffer& videoOffer() const { return videoOffer_; }

  static EndgameUI* Build(engine::GameObject* uiRoot);
  /// "1:05" for 65 seconds.
  static std::string FormatTime(float seconds);

 private:
  void FillRows();
  void PlaceShareButton();
  void ShowStats(bool isWin);
  void RefreshWatchButton();
  engine::Sequence CoinAnimation();
  engine::Sequence Leave(bool toMenu);
  engine::SequenceHandle coinAnimation_;
  RewardedOffer videoOffer_;
  bool buttonsShown_ = false;
  bool coinsCounted_ = false;
  bool leaving_ = false;
};

}  // namespace game
