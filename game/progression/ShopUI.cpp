/*
 * Assembles the shop screen and opens it on a chosen tab. Build makes one button and one scrolling
 * page per Tab value, then fills the pages from GameData and the reward content. The Tab value is
 * the shared index: it picks the caption, the cell width, the grid and the entry in tabManager, so
 * these must keep the same order. Start registers the ways to open the shop with ScreenDirectory,
 * and they end in SShow or ShowTab.
 */
#include "game/progression/ShopUI.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/progression/RewardContent.h"
#include "game/progression/ShopItemUI_Equipment.h"
#include "game/progression/ShopItemUI_Free.h"
#include "game/progression/ShopItemUI_Weapon.h"
#include "game/progression/ShopKit.h"
#include "game/screens/ButtonTabUI.h"
#include "game/screens/FighterPreviewUI.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/TabManagerUI.h"

namespace game {

// The guard makes repeated calls harmless: ShowTab calls this even when the shop is already open,
// and the base class must not show it a second time.
void ShopUI::SShow() {
  if (IsShow) return;
  GameUI<ShopUI>::SShow();
}

void ShopUI::HHide() {
  if (!IsShow) return;
  GameUI<ShopUI>::HHide();
}

void ShopUI::ShowShopCoin() { ShowTab(Coins); }
void ShopUI::ShowShopGem() { ShowTab(Gems); }

// With the shop already open, SShow returns at once and only the tab changes.
void ShopUI::ShowTab(Tab tab) {
  SShow();
  if (tabManager) tabManager->SelectTab(tab);
}

void ShopUI::ClickBack() {
  if (CanClick()) HHide();
}

void ShopUI::Start() {
  ScreenDirectory::Register(ScreenDirectory::kShop, this, [this] { SShow(); });
  ScreenDirectory::Register(ScreenDirectory::kShopCoin, this, [this] { ShowShopCoin(); });
  ScreenDirectory::Register(ScreenDirectory::kShopGem, this, [this] { ShowShopGem(); });
}

// --- layout ---------------------------------------------------------------------------------

namespace {

// The visible area of a page. ShopStrip also takes the grid's cell height and the left edge of its
// first cell from it.
constexpr engine::Vector2 kWindow{1760, 740};
constexpr int kStripDepth = 31;

// One tab's page: a clipped strip that scrolls sideways, with the items in a grid.
engine::Grid* ShopStrip(engine::GameObject* parent, const std::string& name, float cell, bool centred) {
  engine::UIPanel* view = engine::UIFactory::Panel(parent, name, kStripDepth, kWindow);
  view->transform().SetLocalPosition({0, -60});
  view->gameObject().AddComponent<engine::ScrollView>();
  // Long pages start at the left edge and scroll; the few offers of a currency page sit centred.
  engine::GameObject* gridObject = engine::UIFactory::Object(
      &view->gameObject(), "Grid", {centred ? 0.0f : -kWindow.x / 2 + cell / 2 + 10, 0});
  auto* grid = gridObject->AddComponent<engine::Grid>();
  grid->cellWidth = cell;
  grid->cellHeight = kWindow.y;
  grid->pivot = {centred ? 0.5f : 0.0f, 0.5f};
  return grid;
}

// A tab button with its selected look (a gold frame) above it.
ButtonTabUI* ShopTabButton(engine::GameObject* parent, const char* text, float x) {
  using engine::UIFactory;
  engine::Button* b = ShopKit::LabelButton(parent, std::string("Tab") + text, text, {x, 355}, {226, 84},
                                           ScreenKit::kPanelLight, 34, {});
  auto* tab = b->gameObject().AddComponent<ButtonTabUI>();
  // Added afterwards because the handler needs the tab component, which can only be attached once
  // the button exists.
  b->onClick.Add([tab] { tab->ClickThis(); });
  engine::UISprite* active =
      UIFactory::Box(&b->gameObject(), "Active", {0, 0}, {226, 84}, ScreenKit::kOrange);
  active->borderColor = ScreenKit::kGold;
  active->depth = b->widget()->depth + 1;
  engine::Label* label = UIFactory::Text(&active->gameObject(), "Label", text, {0, 0}, 34);
  // The button is at depth 3, its own label at 5 and the frame at 4. This second label lands at 6,
  // so it is drawn over the button's own.
  label->depth = active->depth + 2;
  tab->activeButton = &active->gameObject();
  return tab;
}

// Only a ContentError is caught. Empty content then makes both offer loops in Build run zero
// times, and the weapon and outfit pages are still filled.
RewardContent LoadRewards() {
  try {
    return RewardContent::LoadDefault();
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string(e.what()) + " (the shop has no free offers)");
    return {};
  }
}

}  // namespace

ShopUI* ShopUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  using EquipmentType = EquipmentProperty::EquipmentType;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "ShopUI", 30);
  ScreenKit::AddVeil(parts.group, engine::Color(0.02f, 0.03f, 0.06f, 0.85f));
  auto* shop = parts.root->AddComponent<ShopUI>();
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  engine::UISprite* back = UIFactory::Box(content, "Back", {0, -40}, {1820, 940}, ScreenKit::kPanel);
  back->raycastTarget = true;
  back->depth = 0;
  engine::Label* title = UIFactory::Text(content, "Title", "SHOP", {0, 472}, 84, ScreenKit::kGold);
  title->outlineWidth = 6.0f;
  title->depth = 3;
  engine::Button* close = UIFactory::IconButton(parts.group, "Close", "cross", {0, 0}, 120, ScreenKit::kRed);
  close->widget()->anchor = engine::UIAnchor::TopLeft;
  close->widget()->anchorOffset = {100, -100};
  close->onClick.Add([shop] { shop->ClickBack(); });

  const char* names[TabCount] = {"WEAPONS", "HATS", "COATS", "GLOVES", "SHOES", "COINS", "GEMS"};
  const float cells[TabCount] = {270, 280, 280, 280, 280, 470, 470};
  auto* tabs = content->AddComponent<TabManagerUI>();
  std::vector<engine::Grid*> grids;
  for (int i = 0; i < TabCount; ++i) {
    // Spaces the seven buttons evenly around the centre: index 0 sits at -735, index 3 at 0 and
    // index 6 at 735. A step of 245 against a width of 226 leaves gaps of 19.
    ButtonTabUI* button = ShopTabButton(content, names[i], -735.0f + 245.0f * static_cast<float>(i));
    // The test i >= Coins centres the coin and gem pages, and relies on these being the last two
    // tabs.
    engine::Grid* grid = ShopStrip(content, std::string(names[i]) + "Page", cells[i], i >= Coins);
    grids.push_back(grid);
    TabManagerUI::Tab tab;
    tab.button = button;
    // The tab holds the whole panel, so the scroll view and its grid are switched together.
    tab.tabContents.emplace_back(&grid->transform().parent()->gameObject());
    tabs->tabs.push_back(std::move(tab));
  }
  shop->tabManager = tabs;

  // Weapons of another origin get no item here, so they cannot be bought from this page.
  for (CatalogueWeapon* weapon : GameData::weaponPool())
    if (weapon->identifier.Origin == ItemOrigin::Shop)
      shop->weaponItems.emplace_back(ShopItemUI_Weapon::Build(&grids[Weapons]->gameObject(), *weapon));
  const EquipmentType types[] = {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves,
                                 EquipmentType::Shoes};
  // The types follow the order of the tabs, so Hats + t is the matching page: t = 2 is Gloves, and
  // 1 + 2 = 3 is the Gloves tab.
  for (int t = 0; t < 4; ++t) {
    const auto* list = GameData::GetEquipmentList(types[t]);
    // A missing list skips the fighter card as well, leaving that page empty.
    if (!list) continue;
    // Each outfit page opens on the player's fighter, wearing what it has on.
    shop->fighterPreviews.emplace_back(FighterPreviewUI::BuildCard(&grids[static_cast<size_t>(Hats + t)]->gameObject()));
    // Entries with id -1 are skipped and get no item.
    for (const EquipmentProperty& piece : *list)
      if (piece.id != -1)
        shop->equipmentItems.emplace_back(ShopItemUI_Equipment::Build(
            &grids[static_cast<size_t>(Hats + t)]->gameObject(), types[t], piece.id));
  }
  // May be a local, because ShopItemUI_Free::Build copies the pack name and amount into the item.
  const RewardContent rewards = LoadRewards();
  for (const auto& offer : rewards.freeCoin)
    shop->freeItems.emplace_back(ShopItemUI_Free::Build(
        &grids[Coins]->gameObject(), Currency::CurrencyType::Coin, offer.packName, offer.amount));
  for (const auto& offer : rewards.freeGem)
    shop->freeItems.emplace_back(ShopItemUI_Free::Build(
        &grids[Gems]->gameObject(), Currency::CurrencyType::Gem, offer.packName, offer.amount));

  shop->_group = parts.group;
  ScreenKit::AddFadeTo(shop, parts, content);
  return shop;
}

}  // namespace game
