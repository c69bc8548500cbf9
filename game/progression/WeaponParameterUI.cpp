/*
 * Shows one upgradable weapon parameter as a row with its current and next value, and sells the
 * next level for coins. Set binds the row and decides whether it is visible, Refresh redraws it
 * from WeaponShop and the coin balance, and ClickUpgrade asks before it buys. While the question
 * is open asking_ blocks further clicks, and both answers clear it.
 */
#include "game/progression/WeaponParameterUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/progression/ShopKit.h"
#include "game/progression/WeaponShop.h"
#include "game/screens/App.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/ScreenKit.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {

// Either pointer may be null, which hides the row, as does a parameter without levels. Both are
// kept as plain pointers, so what they point to must outlive the binding. Activation comes before
// Refresh, which returns early on an inactive row.
void WeaponParameterUI::Set(CatalogueWeapon* weapon, const WeaponParameter* parameter) {
  linkWeapon = weapon;
  linkParameter = parameter;
  asking_ = false;
  const bool shown = weapon && parameter && parameter->HasLevels();
  gameObject().SetActive(shown);
  if (shown) Refresh();
}

void WeaponParameterUI::Refresh() {
  if (!linkWeapon || !linkParameter || !gameObject().activeInHierarchy()) return;
  const WeaponParameter& p = *linkParameter;
  const int level = WeaponShop::Level(*linkWeapon, p);
  // Levels count from 0, but the player sees them from 1. With maxLevel 5, level 3 reads "Lvl 4"
  // and can still rise, since 4 < 5; level 4 reads "Lvl 5" and shows MAX.
  const int next = level + 1;
  const bool more = next < p.maxLevel;
  if (lblDescription) lblDescription->text = p.ToString() + " [00FFFF](Lvl " + std::to_string(next) + ")[-]";
  if (lblCurrent) {
    lblCurrent->text = p.GetParameterDisplay(level);
    lblCurrent->color = more ? baseCurrentColor : maxColor;
  }
  if (lblNext) {
    lblNext->text = p.GetParameterDisplay(next);
    lblNext->gameObject().SetActive(more);
  }
  if (arrow) arrow->SetActive(more);
  const int64_t price = WeaponShop::UpgradePrice(*linkWeapon, p);
  if (lblPrice) lblPrice->text = std::to_string(price) + " :coin";
  if (sprUpgradeButton) {
    // The sprite is the button's parent, so switching it off hides the button as well.
    sprUpgradeButton->gameObject().SetActive(more);
    sprUpgradeButton->color.a = price <= UserData::Coin() ? 1.0f : 0.5f;
  }
  if (groupMaxLevel) groupMaxLevel->SetActive(!more);
}

void WeaponParameterUI::ClickUpgrade() {
  if (!linkWeapon || !linkParameter || asking_) return;
  if (!btnUpgrade || !App::CanClick(&btnUpgrade->gameObject())) return;
  // Checked before the price, so a row that cannot be raised neither flashes the coin counter nor
  // shows a message.
  if (!WeaponShop::CanRaise(*linkWeapon, *linkParameter)) return;
  // The check flashes the coin counter when the coins are short.
  if (!UserData::CheckCoin(WeaponShop::UpgradePrice(*linkWeapon, *linkParameter))) {
    ShopKit::Say(WeaponShop::kNotEnoughCoin);
    return;
  }
  asking_ = true;
  // The box can outlive the row, so both callbacks test this reference before touching it.
  engine::Ref<WeaponParameterUI> self(this);
  CatalogueWeapon* weapon = linkWeapon;
  // The type is copied because Set may change linkParameter while the question is open. The weapon
  // is held for the same reason, so OK upgrades what the question named.
  const WeaponParameterType type = linkParameter->type;
  auto done = [self](const std::string&) {
    if (self) self->asking_ = false;
  };
  MessageBoxManager::Show(MessageBoxConfig()
                              .SetText(WeaponShop::UpgradeQuestion(*weapon, *linkParameter))
                              .SetOkButtonText(WeaponShop::UpgradeOkText(*weapon, *linkParameter))
                              .SetCancelButton(true)
                              .SetOkAction([self, weapon, type](const std::string&) {
                                // Cleared before the result is shown, so the row accepts clicks
                                // again whether the upgrade succeeded or was refused.
                                if (self) self->asking_ = false;
                                // Upgrade checks ownership, the top and the price again.
                                ShopKit::Say(WeaponShop::Upgrade(*weapon, type).message);
                                // Runs after Upgrade has returned, so the row reads the new level
                                // and the next price.
                                if (self) self->Refresh();
                              })
                              .SetCancelAction(done));
}

void WeaponParameterUI::Start() {
  // Coins gained or spent elsewhere change whether the price can be paid, and with it the button's
  // opacity.
  coinSub_ = UserData::OnCoinChange.Subscribe([this] { Refresh(); });
  Refresh();
}

WeaponParameterUI* WeaponParameterUI::Build(engine::GameObject* parent, const std::string& name,
                                            engine::Vector2 pos) {
  using engine::UIFactory;
  engine::GameObject* root = UIFactory::Object(parent, name, pos);
  auto* row = root->AddComponent<WeaponParameterUI>();
  engine::UISprite* back = UIFactory::Box(root, "Back", {0, 0}, {1000, 104}, ScreenKit::kPanelLight);
  back->depth = 1;
  // Labels start empty, since Refresh writes their texts, and share depth 4 to lie above the
  // backing box at 1.
  auto text = [root](const char* n, engine::Vector2 at, float size, engine::Color c) {
    engine::Label* l = UIFactory::Text(root, n, "", at, size, c);
    l->depth = 4;
    return l;
  };
  row->lblDescription = text("Description", {-300, 0}, 36, engine::Color::white());
  row->lblDescription->overflow = engine::UITextOverflow::ShrinkContent;
  row->lblDescription->size = {360, 60};
  row->lblCurrent = text("Current", {-40, 0}, 44, engine::Color::white());
  engine::UISprite* arrow = UIFactory::Sprite(root, "Arrow", "arrow", {60, 0}, {48, 40}, ScreenKit::kGreen);
  arrow->depth = 4;
  row->arrow = &arrow->gameObject();
  row->lblNext = text("Next", {165, 0}, 44, ScreenKit::kGreen);

  // Shares its position with the MAX box below. Refresh shows exactly one of them, depending on
  // whether a further level exists.
  engine::UISprite* fader = ShopKit::Fader(root, "UpgradeFade", {370, 0});
  row->btnUpgrade = ShopKit::LabelButton(&fader->gameObject(), "Upgrade", "", {0, 0}, {230, 84},
                                         ScreenKit::kOrange, 36, [row] { row->ClickUpgrade(); });
  row->lblPrice = ShopKit::LabelOf(row->btnUpgrade.get());
  row->sprUpgradeButton = fader;
  engine::GameObject* max = UIFactory::Object(root, "MaxLevel", {370, 0});
  engine::UISprite* maxBox = UIFactory::Box(max, "Box", {0, 0}, {230, 84}, ScreenKit::kGold);
  maxBox->depth = 3;
  engine::Label* maxText = UIFactory::Text(max, "Text", "MAX", {0, 0}, 40);
  maxText->depth = 5;
  row->groupMaxLevel = max;
  // The row stays hidden until Set binds a parameter that has levels, so the empty labels are not
  // seen.
  root->SetActive(false);
  return row;
}

}  // namespace game
