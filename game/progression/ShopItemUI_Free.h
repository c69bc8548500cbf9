#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/Currency.h"
#include "game/progression/FreeCurrencyOffer.h"
#include "game/progression/PurchaseType.h"
#include "game/progression/RewardedClaim.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine

namespace game {

/// A free currency offer of the shop: coins or gems for watching a rewarded ad, five times a
/// day. The allowance refills when the offer is created on a new day; one view pays once, and
/// the watch button rests while its ad plays. `ShopItemUI_Coin` and `ShopItemUI_Gem` pick the
/// currency.
class ShopItemUI_Free : public engine::Component {
 public:
  explicit ShopItemUI_Free(Currency::CurrencyType currency) : offer_(currency) {}

  PurchaseType _purchaseType = PurchaseType::WatchADS;
  std::string _packName;
  /// Coins or gems one view pays.
  int64_t amount = 0;
  engine::Ref<engine::Label> lblPackName, lblAmount, lblLeft;
  engine::Ref<engine::GameObject> groupWatchAds;
  engine::Ref<engine::Button> btnWatch;
  engine::Ref<engine::UISprite> sprWatch;

  const FreeCurrencyOffer& offer() const { return offer_; }
  /// Asks for the ad (while views are left and no ad of this offer is playing).
  void ClickWatch();
  /// The allowance label and the watch group.
  void RefreshLeft();

  void Start() override;
  void OnDisable() override;
  void Update() override;

  /// An offer of `currency` under `parent`.
  static ShopItemUI_Free* Build(engine::GameObject* parent, Currency::CurrencyType currency,
                                const std::string& packName, int64_t amount);

 private:
  void Pay();

  FreeCurrencyOffer offer_;
  RewardedClaim claim_;
};

/// Free coins for a rewarded ad.
class ShopItemUI_Coin : public ShopItemUI_Free {
 public:
  ShopItemUI_Coin() : ShopItemUI_Free(Currency::CurrencyType::Coin) {}
  int64_t& coin() { return amount; }
};

/// Free gems for a rewarded ad.
class ShopItemUI_Gem : public ShopItemUI_Free {
 public:
  ShopItemUI_Gem() : ShopItemUI_Free(Currency::CurrencyType::Gem) {}
  int64_t& gem() { return amount; }
};

}  // namespace game
