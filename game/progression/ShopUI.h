#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace game {

class FighterPreviewUI;
class ShopItemUI_Equipment;
class ShopItemUI_Free;
class ShopItemUI_Weapon;
class TabManagerUI;

/// The shop: weapons, the four kinds of outfit piece, and the free coin and gem offers, each
/// on its own tab. Items are made once, when the shop is built, and keep themselves up to date
/// through the profile's and the weapons' notifications.
class ShopUI : public GameUI<ShopUI> {
 public:
  /// The tabs, in order.
  enum Tab { Weapons = 0, Hats, Coats, Gloves, Shoes, Coins, Gems, TabCount };

  engine::Ref<TabManagerUI> tabManager;
  std::vector<engine::Ref<ShopItemUI_Weapon>> weaponItems;
  std::vector<engine::Ref<ShopItemUI_Equipment>> equipmentItems;
  /// The player's fighter at the head of each outfit page.
  std::vector<engine::Ref<FighterPreviewUI>> fighterPreviews;
  std::vector<engine::Ref<ShopItemUI_Free>> freeItems;

  /// Shows the shop on the tab it was left on.
  void SShow() override;
  void HHide() override;
  /// Shows the shop on its coin (or gem) tab: the purse's counters open these.
  void ShowShopCoin();
  void ShowShopGem();
  void ShowTab(Tab tab);
  void ClickBack();

  void Start() override;

  /// Builds the shop (hidden) under the UI root, with one item per shop weapon and outfit piece
  /// of the catalogue and one per free offer of content/rewards.json.
  static ShopUI* Build(engine::GameObject* uiRoot);
};

}  // namespace game
