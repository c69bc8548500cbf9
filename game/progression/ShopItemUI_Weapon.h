#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine

namespace game {

class CatalogueWeapon;
class UIChanDeWeapon;

/// One weapon of the shop: its card, its price while it is not owned, and while it is owned the
/// buttons to take it into fights, upgrade it (the weapon panel) and take it back for coins.
/// Refreshes on every coin change, on equipping, and on the weapon's unlock, upgrade and refund.
class ShopItemUI_Weapon : public engine::Component {
 public:
  CatalogueWeapon* linkWeapon = nullptr;
  engine::Ref<engine::Label> lblPrice, lblRefund, lblEquip;
  /// Fades the buy button to half opacity while the price is out of reach.
  engine::Ref<engine::UISprite> sprBuyButton;
  engine::Ref<UIChanDeWeapon> chanDe;
  engine::Ref<engine::GameObject> groupBuy, groupOwned, vipBorder, buttonTidewallOnly;
  engine::Ref<engine::Button> btnBuy, btnRefund, btnEquip, btnUpgrade;

  /// Binds the item to a weapon (and stops listening to the previous one).
  void Set(CatalogueWeapon& weapon);
  void Refresh();
  /// Not enough money: the message; otherwise the confirmation, and on OK the purchase.
  void ClickBuy();
  /// The refusal, or the confirmation and on OK the refund.
  void ClickRefund();
  /// Opens the weapon panel for an owned weapon.
  void ClickUpgrade();
  /// Takes the weapon into the next fights.
  void ClickEquip();

  void Start() override;
  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }

  /// An item under `parent` (a grid cell), bound to `weapon`.
  static ShopItemUI_Weapon* Build(engine::GameObject* parent, CatalogueWeapon& weapon);

 private:
  std::vector<engine::Subscription> weaponSubs_;
  engine::Subscription coinSub_, gemSub_, equipSub_;
};

}  // namespace game
