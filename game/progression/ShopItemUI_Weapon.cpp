/*
 * Shows one weapon as a shop item and turns its buttons into purchases, refunds, upgrades and
 * equipping through WeaponShop. Build creates both button groups and then calls Set, which writes
 * what depends on the weapon's origin and subscribes to its events. Refresh redraws what depends
 * on ownership, balance and the equipped weapon. The click handlers change no widgets themselves:
 * the profile and weapon events lead back to Refresh.
 */
#include "game/progression/ShopItemUI_Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/progression/PanelWeaponUI.h"
#include "game/progression/ShopKit.h"
#include "game/progression/WeaponShop.h"
#include "game/screens/App.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UIChanDeWeapon.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {
namespace {

// The balance covers the price; unlike UserData::CheckPrice this flashes nothing, because a
// refresh is not the player's attempt to buy.
bool Affordable(const Currency& price) {
  // A balance equal to the price is enough. A currency type other than these two falls through to
  // false, which leaves the buy button faded.
  switch (price.type) {
    case Currency::CurrencyType::Coin:
      return UserData::Coin() >= price.value;
    case Currency::CurrencyType::Gem:
      return UserData::Gem() >= price.value;
  }
  return false;
}

}  // namespace

// May be called again to bind another weapon. Clearing weaponSubs_ first drops the old weapon's
// callbacks; otherwise its events would go on refreshing this item and the list would grow by
// three with each call. The price text is written only here, so Refresh does not pick up a changed
// price.
void ShopItemUI_Weapon::Set(CatalogueWeapon& weapon) {
  weaponSubs_.clear();
  linkWeapon = &weapon;
  const WeaponIdentifier& id = weapon.identifier;
  if (chanDe) {
    chanDe->Set(weapon);
    chanDe->ActiveLight(true);
  }
  if (lblPrice) lblPrice->text = WeaponShop::PriceText(weapon);
  if (btnBuy) btnBuy->gameObject().SetActive(id.Origin == ItemOrigin::Shop);
  if (vipBorder) vipBorder->SetActive(id.Origin == ItemOrigin::Vip);
  if (buttonTidewallOnly) buttonTidewallOnly->SetActive(id.Origin == ItemOrigin::BattlePass);
  auto refresh = [this] { Refresh(); };
  weaponSubs_.push_back(weapon.identifier.onUnlock.Subscribe(refresh));
  weaponSubs_.push_back(weapon.identifier.onUpgradeParameter.Subscribe(refresh));
  weaponSubs_.push_back(weapon.identifier.onRefund.Subscribe(refresh));
  Refresh();
}

// Can run before a weapon is bound, since Start calls it too, hence the early return. The two
// groups are opposites: an owned weapon shows groupOwned and hides groupBuy.
void ShopItemUI_Weapon::Refresh() {
  if (!linkWeapon) return;
  const WeaponIdentifier& id = linkWeapon->identifier;
  const bool owned = id.PrefIsHasWeapon();
  if (sprBuyButton) sprBuyButton->color.a = Affordable(id.currencyWeapon) ? 1.0f : 0.5f;
  if (lblRefund) lblRefund->text = "Refund " + WeaponShop::RefundText(*linkWeapon);
  if (groupBuy) groupBuy->SetActive(!owned);
  if (groupOwned) groupOwned->SetActive(owned);
  // Ownership is part of the test, so a weapon that is no longer owned does not read EQUIPPED even
  // if its id is still the equipped one.
  const bool equipped = owned && UserData::EquippingWeaponID() == id.weaponId;
  if (lblEquip) lblEquip->text = equipped ? "EQUIPPED" : "EQUIP";
  if (chanDe) chanDe->ActiveLight(equipped);
}

void ShopItemUI_Weapon::ClickBuy() {
  if (!linkWeapon || !btnBuy || !App::CanClick(&btnBuy->gameObject())) return;
  // The OK callback holds the weapon, not this item. It therefore buys the weapon the question
  // named even if the item has since been bound to another one or destroyed.
  CatalogueWeapon* weapon = linkWeapon;
  const Currency& price = weapon->identifier.currencyWeapon;
  // The check flashes the counter of the price's currency when it is short.
  if (!UserData::CheckPrice(price)) {
    ShopKit::Say(price.type == Currency::CurrencyType::Gem ? WeaponShop::kNotEnoughGem
                                                           : WeaponShop::kNotEnoughCoin);
    return;
  }
  ShopKit::Ask(WeaponShop::BuyQuestion(*weapon), WeaponShop::BuyOkText(*weapon),
               [weapon] { ShopKit::Say(WeaponShop::Buy(*weapon).message); });
}

void ShopItemUI_Weapon::ClickRefund() {
  if (!linkWeapon || !btnRefund || !App::CanClick(&btnRefund->gameObject())) return;
  CatalogueWeapon* weapon = linkWeapon;
  // An empty text from RefundRefusal means the refund may go ahead; any other text is the reason
  // shown to the player, and no question is asked.
  if (std::string why = WeaponShop::RefundRefusal(*weapon); !why.empty()) {
    ShopKit::Say(why);
    return;
  }
  ShopKit::Ask(WeaponShop::RefundQuestion(*weapon), WeaponShop::RefundOkText(*weapon),
               [weapon] { ShopKit::Say(WeaponShop::Refund(*weapon).message); });
}

void ShopItemUI_Weapon::ClickUpgrade() {
  if (!linkWeapon || !btnUpgrade || !App::CanClick(&btnUpgrade->gameObject())) return;
  if (!linkWeapon->identifier.PrefIsHasWeapon()) return;
  // Without a panel instance the click does nothing.
  if (PanelWeaponUI* panel = PanelWeaponUI::gInstance()) panel->Show(*linkWeapon);
}

void ShopItemUI_Weapon::ClickEquip() {
  if (!linkWeapon || !btnEquip || !App::CanClick(&btnEquip->gameObject())) return;
  // Ownership is not tested here: the button lives in groupOwned, which Refresh shows only for an
  // owned weapon.
  WeaponShop::Equip(*linkWeapon);
}

void ShopItemUI_Weapon::Start() {
  auto refresh = [this] { Refresh(); };
  coinSub_ = UserData::OnCoinChange.Subscribe(refresh);
  gemSub_ = UserData::OnGemChange.Subscribe(refresh);
  // Every item listens to this event, so equipping one weapon also turns the label of the
  // previously equipped one back to EQUIP.
  equipSub_ = UserData::OnEquipWeapon.Subscribe(refresh);
  Refresh();
}

// The weapon callbacks capture this, so they are dropped as soon as the item is destroyed.
void ShopItemUI_Weapon::OnDestroy() { weaponSubs_.clear(); }

ShopItemUI_Weapon* ShopItemUI_Weapon::Build(engine::GameObject* parent, CatalogueWeapon& weapon) {
  using engine::UIFactory;
  engine::GameObject* root =
      UIFactory::Object(parent, "Weapon " + std::to_string(weapon.identifier.weaponId));
  auto* item = root->AddComponent<ShopItemUI_Weapon>();
  AutoSetDragScrollView::Attach(root);
  engine::GameObject* card = UIFactory::Object(root, "Card", {0, 140});
  item->chanDe = UIChanDeWeapon::Build(card);
  // The fill has alpha 0, so only the border is visible and the card shows through it.
  engine::UISprite* vip = UIFactory::Box(card, "Vip", {0, 0}, {UIChanDeWeapon::kCardWidth + 16, 290},
                                         engine::Color(0.7f, 0.4f, 0.95f, 0.0f));
  vip->borderColor = engine::Color(0.8f, 0.5f, 1.0f, 1.0f);
  vip->depth = 6;
  item->vipBorder = &vip->gameObject();

  // Not owned: the price on the buy button.
  engine::GameObject* buy = UIFactory::Object(root, "Buy", {0, -70});
  // The button is a child of the fader, so Refresh can dim the button and its label together
  // through one alpha.
  engine::UISprite* fader = ShopKit::Fader(buy, "Fade", {0, 0});
  item->btnBuy = ShopKit::LabelButton(&fader->gameObject(), "BuyButton", "", {0, 0}, {230, 90},
                                      ScreenKit::kGreen, 40, [item] { item->ClickBuy(); });
  item->lblPrice = ShopKit::LabelOf(item->btnBuy.get());
  item->sprBuyButton = fader;
  // Takes the same place and size as the buy button. Set shows the one for Shop and the other for
  // BattlePass, so a Vip weapon has neither. Its click handler is empty.
  engine::Button* passOnly =
      ShopKit::LabelButton(buy, "PassOnly", "PASS ONLY", {0, 0}, {230, 90}, ScreenKit::kGrey, 32, {});
  item->buttonTidewallOnly = &passOnly->gameObject();
  item->groupBuy = buy;

  // Owned: equip, upgrade and refund.
  engine::GameObject* owned = UIFactory::Object(root, "Owned", {0, -70});
  item->btnEquip = ShopKit::LabelButton(owned, "Equip", "EQUIP", {0, 0}, {230, 80}, ScreenKit::kBlue, 34,
                                        [item] { item->ClickEquip(); });
  item->lblEquip = ShopKit::LabelOf(item->btnEquip.get());
  // The offsets 0, -95 and -185 with heights 80, 80 and 70 leave a gap of 15 between neighbouring
  // buttons.
  item->btnUpgrade = ShopKit::LabelButton(owned, "Upgrade", "UPGRADE", {0, -95}, {230, 80},
                                          ScreenKit::kOrange, 34, [item] { item->ClickUpgrade(); });
  item->btnRefund = ShopKit::LabelButton(owned, "Refund", "", {0, -185}, {250, 70}, ScreenKit::kPanelLight,
                                         26, [item] { item->ClickRefund(); });
  item->lblRefund = ShopKit::LabelOf(item->btnRefund.get());
  // Replaces the ShrinkContent that LabelButton sets, so the refund text keeps its font size.
  item->lblRefund->overflow = engine::UITextOverflow::ResizeFreely;
  item->groupOwned = owned;
  // Has to come last: Set skips widgets that are still null, so one assigned later would miss its
  // text or visibility.
  item->Set(weapon);
  return item;
}

}  // namespace game
