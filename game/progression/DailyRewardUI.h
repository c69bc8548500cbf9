#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/progression/RewardedClaim.h"
#include "game/screens/GameUI.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class DailyRewardItemUI;

/// The daily login reward: once per calendar day, when the gameplay scene starts, the five
/// days of the cycle with today's marked, and two ways to take today's coins: plain, or doubled
/// for a rewarded ad. There is no close button; one claim ends it, and it pays once.
class DailyRewardUI : public GameUI<DailyRewardUI> {
 public:
  std::vector<engine::Ref<DailyRewardItemUI>> dailyRewardItemUis;
  /// Coins offered today.
  int64_t todayEarn = 0;
  /// Called once the screen has hidden, or at once when nothing is offered today.
  std::function<void()> onHide;
  engine::Ref<engine::Button> btnClaim, btnClaimX2;
  engine::Ref<engine::Label> lblClaimX2;

  /// Offers today's reward, or calls `onHide` at once when it was offered today already.
  void CheckDaily(std::function<void()> onHide);
  /// Takes today's coins.
  void ClickClaim();
  /// Takes twice today's coins once a rewarded ad completes (a failed ad leaves the screen).
  void ClickClaimX2();
  /// Today's reward was paid (plain or doubled): the claims do nothing more.
  bool paid() const { return paid_; }

  void HHide() override;
  void OnHideDone() override;
  void Start() override;

  /// Builds the screen (hidden) with one day item per entry of content/rewards.json.
  static DailyRewardUI* Build(engine::GameObject* uiRoot);

 private:
  void Pay(int64_t amount);
  void RunOnHide();

  RewardedClaim claim_;
  bool paid_ = false;
};

}  // namespace game
