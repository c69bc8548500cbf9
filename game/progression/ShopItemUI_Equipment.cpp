/*
 * Builds and updates one outfit piece's cell in the shop. Build creates the widgets and ends with
 * Set, which fills in what the catalogue fixes: name, price, picture, bonuses and origin. Set ends
 * with Refresh, which redraws only what the player's data decides: owned or not, worn or not.
 * Clicks go to OutfitShop and do not redraw the cell themselves; the subscriptions made in Start
 * call Refresh.
 */
#include "game/progression/ShopItemUI_Equipment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/progression/OutfitShop.h"
#include "game/progression/ShopKit.h"
#include "game/screens/App.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/ScreenKit.h"

namespace game {

void ShopItemUI_Equipment::Set(EquipmentType pieceType, int id) {
  type = pieceType;
  // Stored even when null: an unknown piece leaves the widgets as they were, and Refresh and both
  // clicks then do nothing.
  linkEquipmentProperty = GameData::GetEquipmentProperty(pieceType, id);
  const EquipmentProperty* piece = linkEquipmentProperty;
  if (!piece) return;
  if (lblName) lblName->text = piece->name;
  const bool gem = piece->currencyEquipment.type == Currency::CurrencyType::Gem;
  if (groupCoin) groupCoin->SetActive(!gem);
  if (groupGem) groupGem->SetActive(gem);
  const std::string price = OutfitShop::PriceText(*piece) + (gem ? " :gem" : " :coin");
  // Both labels get the same text with its currency icon, so an item that has only lblPriceCoin
  // shows gem prices too.
  if (lblPriceCoin) lblPriceCoin->text = price;
  if (lblPriceGem) lblPriceGem->text = price;
  if (sprPicture) {
    sprPicture->spriteName = ScreenKit::OutfitShape(piece->equipmentSprite, static_cast<int>(pieceType));
    sprPicture->color = piece->color;
    // Shapes have no native size: a square picture, scaled down to fit the item's box.
    engine::Vector2 size{180, 180};
    // The 1.0 stops small pictures from being enlarged: a 200 box leaves 180 as it is, while a 90
    // box halves it.
    const float fit = std::min({1.0f, maxWidth / size.x, maxHeight / size.y});
    sprPicture->size = size * fit;
  }
  if (lblHealth) lblHealth->text = "HP " + OutfitShop::BonusText(piece->healthIncreasePercent);
  if (lblDamage) lblDamage->text = "DMG " + OutfitShop::BonusText(piece->damageIncreasePercent);
  if (lblSpeed) lblSpeed->text = "SPD " + OutfitShop::BonusText(piece->moveSpeedIncreasePercent);
  // The origin picks what the buy group offers: a buy button for shop pieces, the pass button for
  // battle-pass pieces, neither for VIP pieces, which get the border instead.
  if (btnBuy) btnBuy->gameObject().SetActive(piece->Origin == ItemOrigin::Shop);
  if (vipBorder) vipBorder->SetActive(piece->Origin == ItemOrigin::Vip);
  if (buttonTidewallOnly) buttonTidewallOnly->SetActive(piece->Origin == ItemOrigin::BattlePass);
  Refresh();
}

void ShopItemUI_Equipment::Refresh() {
  const EquipmentProperty* piece = linkEquipmentProperty;
  if (!piece) return;
  const bool owned = UserData::IsHasEquipment(type, piece->id);
  // Exactly one of the two groups is shown; Build puts both at the same spot.
  if (groupBuy) groupBuy->SetActive(!owned);
  if (groupOwned) groupOwned->SetActive(owned);
  // An equipped id counts only together with ownership, so a piece that is not owned never reads
  // as worn.
  const bool worn = owned && UserData::EquippingEquipmentID(type) == piece->id;
  if (lblWear) lblWear->text = worn ? "WORN" : "WEAR";
}

void ShopItemUI_Equipment::ClickBuy() {
  if (!linkEquipmentProperty || !btnBuy || !App::CanClick(&btnBuy->gameObject())) return;
  ShopKit::Say(OutfitShop::Buy(type, linkEquipmentProperty->id).message);
}

void ShopItemUI_Equipment::ClickWear() {
  if (!linkEquipmentProperty || !btnWear || !App::CanClick(&btnWear->gameObject())) return;
  // The outcome is dropped, so wearing a piece shows no message; the label changes through
  // Refresh.
  OutfitShop::Equip(type, linkEquipmentProperty->id);
}

void ShopItemUI_Equipment::Start() {
  auto refresh = [this] { Refresh(); };
  // The handlers capture `this`, so the subscriptions are held in members to tie them to the
  // item's life.
  coinSub_ = UserData::OnCoinChange.Subscribe(refresh);
  unlockSub_ = UserData::OnUnlockEquipment.Subscribe(refresh);
  // The arguments are ignored because equipping another piece can end the wearing of this one.
  equipSub_ = UserData::onEquipEquipment.Subscribe([this](EquipmentType, int) { Refresh(); });
  // Catches changes made between Build's Set and the subscriptions above.
  Refresh();
}

ShopItemUI_Equipment* ShopItemUI_Equipment::Build(engine::GameObject* parent, EquipmentType type, int id) {
  using engine::UIFactory;
  engine::GameObject* root =
      UIFactory::Object(parent, EquipmentProperty::TypeName(type) + " " + std::to_string(id));
  auto* item = root->AddComponent<ShopItemUI_Equipment>();
  AutoSetDragScrollView::Attach(root);
  // Replaces the defaults of 500 and must come before Set, which sizes the picture by these
  // limits.
  item->maxWidth = item->maxHeight = 200;
  engine::UISprite* back = UIFactory::Box(root, "Back", {0, 95}, {250, 400}, ScreenKit::kPanelLight);
  back->depth = 1;
  // The box is 12 units larger than Back each way, so it stands out 6 on each side. Its fill has
  // zero alpha, leaving just the border visible.
  engine::UISprite* vip =
      UIFactory::Box(root, "Vip", {0, 95}, {262, 412}, engine::Color(0.7f, 0.4f, 0.95f, 0.0f));
  vip->borderColor = engine::Color(0.8f, 0.5f, 1.0f, 1.0f);
  vip->depth = 2;
  item->vipBorder = &vip->gameObject();
  item->lblName = UIFactory::Text(root, "Name", "", {0, 255}, 32);
  item->lblName->overflow = engine::UITextOverflow::ShrinkContent;
  item->lblName->size = {230, 50};
  item->lblName->depth = 4;
  item->sprPicture = UIFactory::Sprite(root, "Picture", "hat", {0, 130}, {180, 180}, engine::Color::white());
  item->sprPicture->depth = 4;
  const float ys[] = {-5, -50, -95};
  // Pointers to the members let the loop assign them. The three arrays run in parallel, so a new
  // bonus needs an entry in each and a higher loop count.
  engine::Ref<engine::Label>* bonuses[] = {&item->lblHealth, &item->lblDamage, &item->lblSpeed};
  const engine::Color colors[] = {ScreenKit::kGreen, ScreenKit::kRed, ScreenKit::kBlue};
  for (int i = 0; i < 3; ++i) {
    *bonuses[i] = UIFactory::Text(root, "Bonus" + std::to_string(i), "", {0, ys[i]}, 30, colors[i]);
    (*bonuses[i])->depth = 4;
  }

  engine::GameObject* buy = UIFactory::Object(root, "Buy", {0, -190});
  item->btnBuy = ShopKit::LabelButton(buy, "BuyButton", "", {0, 0}, {230, 90}, ScreenKit::kGreen, 40,
                                      [item] { item->ClickBuy(); });
  engine::Label* price = ShopKit::LabelOf(item->btnBuy.get());
  // One label serves both currencies; the two groups say which one shows.
  item->lblPriceCoin = price;
  item->groupCoin = UIFactory::Object(buy, "Coin");
  item->groupGem = UIFactory::Object(buy, "Gem");
  // Has an empty handler: it takes the buy button's place as a notice and starts no purchase.
  engine::Button* passOnly =
      ShopKit::LabelButton(buy, "PassOnly", "PASS ONLY", {0, 0}, {230, 90}, ScreenKit::kGrey, 32, {});
  item->buttonTidewallOnly = &passOnly->gameObject();
  item->groupBuy = buy;

  engine::GameObject* owned = UIFactory::Object(root, "Owned", {0, -190});
  item->btnWear = ShopKit::LabelButton(owned, "Wear", "WEAR", {0, 0}, {230, 90}, ScreenKit::kBlue, 38,
                                       [item] { item->ClickWear(); });
  item->lblWear = ShopKit::LabelOf(item->btnWear.get());
  item->groupOwned = owned;
  // Runs last because Set skips widgets that do not exist yet; called earlier, it would leave them
  // blank.
  item->Set(type, id);
  return item;
}

}  // namespace game
