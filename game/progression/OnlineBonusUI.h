#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/progression/RewardedClaim.h"
#include "game/screens/GameUI.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// The online bonus: coins that grow with the player's level, ready five minutes after the menu
/// scene starts and five minutes after each claim. Taken plain, or five-fold for a rewarded ad;
/// back leaves it for later (the menu's button stays ready). Pays once per showing.
class OnlineBonusUI : public GameUI<OnlineBonusUI> {
 public:
  engine::Ref<engine::Label> lblAmount, lblAmountX5;
  engine::Ref<engine::Button> btnClaim, btnClaimX5, btnBack;

  /// Level × 200 + 2000 coins.
  int64_t earnAmount() const;
  /// Shows the amounts.
  void SShow() override;
  void ClickClaim();
  void ClickClaimX2();
  void ClickBack();
  bool paid() const { return paid_; }

  /// The menu scene started: the timer starts with it.
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  static OnlineBonusUI* Build(engine::GameObject* uiRoot);

 private:
  void Pay(int64_t amount);

  RewardedClaim claim_;
  bool paid_ = false;
};

}  // namespace game
