/*
 * Lets the player pick a weapon and a piece for each of four outfit slots before a match, then
 * hands control back on Fight. Show rebuilds the item lists from the profile and runs the stored
 * choices through ChooseWeapon and ChooseEquipment, the same two methods that item clicks call.
 * Those write to UserData and refresh the items of the list concerned, so the profile holds the
 * choice and the items mirror it. ClickFight runs the completion given to Show and hides the
 * screen.
 */
#include "game/screens/ChooseWeaponPregameUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/screens/App.h"
#include "game/screens/ChooseEquipmentItemUI.h"
#include "game/screens/ChooseWeaponItemUI.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UIChanDeWeapon.h"

namespace game {

namespace {
constexpr float kRelayoutDelay = 0.03f;
constexpr EquipmentProperty::EquipmentType kSlots[] = {
    EquipmentProperty::EquipmentType::Hat, EquipmentProperty::EquipmentType::Coat,
    EquipmentProperty::EquipmentType::Gloves, EquipmentProperty::EquipmentType::Shoes};

// Destroys the items' objects, not just the components, then empties the list. An item may already
// be gone, hence the test on each reference.
template <class T>
void DestroyItems(std::vector<engine::Ref<T>>& items) {
  for (auto& i : items)
    if (i) engine::Destroy(&i->gameObject());
  items.clear();
}
}  // namespace

void ChooseWeaponPregameUI::Awake() {
  GameUI::Awake();
  // A second copy of the screen must not take over as the current weapon choice, so registering
  // depends on being the singleton instance.
  if (IsSingletonInstance()) SetCurrent(this);
}

// The lists are built before the stored choices are applied, because choosing lights items that
// must already exist. Applying them writes the same ids back to the profile. `onChooseDone`
// replaces any completion left from an earlier showing.
void ChooseWeaponPregameUI::Show(std::function<void()> onChooseDone) {
  SShow();
  BuildWeaponList();
  for (EquipmentType t : kSlots) BuildEquipmentList(t);
  ChooseWeapon(UserData::EquippingWeaponID());
  for (EquipmentType t : kSlots) ChooseEquipment(t, UserData::EquippingEquipmentID(t));
  OnChooseDone = std::move(onChooseDone);
}

void ChooseWeaponPregameUI::BuildWeaponList() {
  // Comes before the grid test, so old items go even when there is no grid to refill.
  DestroyItems(_chooseWeaponItemUis);
  if (!_gridWeapon) return;
  for (CatalogueWeapon* weapon : UserData::GetOwnerWeaponList()) {
    ChooseWeaponItemUI* item = ChooseWeaponItemUI::Build(&_gridWeapon->gameObject(), *weapon);
    item->transform().SetLocalScale({1, 1});
    _chooseWeaponItemUis.emplace_back(item);
  }
  App::DelayRepositionGrid(_gridWeapon.get(), kRelayoutDelay);
}

void ChooseWeaponPregameUI::BuildEquipmentList(EquipmentType type) {
  std::vector<int> ids = UserData::GetUnlockedEquipmentsId(type).value_or(std::vector<int>{});
  // Offered in each slot whether or not it is among the unlocked ids; a negative value is dropped
  // by the loop below.
  ids.push_back(GameData::outfitData().idVIP);
  auto& items = ItemsOf(type);
  DestroyItems(items);
  engine::Grid* grid = GridOf(type);
  if (!grid) return;
  ChooseEquipmentItemUI* none = ChooseEquipmentItemUI::Build(&grid->gameObject(), type);
  // Whether the lookup gives null or a piece with id -1, Set shows the empty look.
  none->Set(GameData::GetEquipmentProperty(type, -1));
  items.emplace_back(none);
  for (int id : ids) {
    // The empty entry is already first in the list, so a negative id here would add another one.
    if (id < 0) continue;
    ChooseEquipmentItemUI* item = ChooseEquipmentItemUI::Build(&grid->gameObject(), type);
    item->Set(GameData::GetEquipmentProperty(type, id));
    items.emplace_back(item);
  }
  App::DelayRepositionGrid(grid, kRelayoutDelay);
}

// Refreshes the whole list, not just the chosen card, so that the card lit before goes dark. The
// id is stored as given, even if no card in the list has it.
void ChooseWeaponPregameUI::ChooseWeapon(int weaponID) {
  UserData::SetEquippingWeaponID(weaponID);
  for (auto& item : _chooseWeaponItemUis)
    if (item) item->Refresh(weaponID);
}

void ChooseWeaponPregameUI::ChooseEquipment(EquipmentType type, int id) {
  UserData::SetEquippingEquipmentID(type, id);
  for (auto& item : ItemsOf(type))
    if (item) item->Refresh(id);
}

void ChooseWeaponPregameUI::ClickFight() {
  if (!CanClick()) return;
  // Taken first: the completion may show the screen again with a new one.
  auto done = OnChooseDone;
  OnChooseDone = nullptr;
  // With no completion set, Fight still hides the screen. Since the member was cleared above, a
  // later press cannot run the same completion again.
  if (done) done();
  HHide();
}

// Gives null for a value outside the four slots or a grid that is not set, so callers must test
// the result.
engine::Grid* ChooseWeaponPregameUI::GridOf(EquipmentType type) const {
  switch (type) {
    case EquipmentType::Hat:
      return _gridHat.get();
    case EquipmentType::Coat:
      return _gridCoat.get();
    case EquipmentType::Gloves:
      return _gridGloves.get();
    case EquipmentType::Shoes:
      return _gridShoes.get();
  }
  return nullptr;
}

// Returns the list itself, so callers change the screen's own items. A reference cannot be null,
// so hats and unknown values share the default case.
std::vector<engine::Ref<ChooseEquipmentItemUI>>& ChooseWeaponPregameUI::ItemsOf(EquipmentType type) {
  switch (type) {
    case EquipmentType::Coat:
      return _chooseCoatUis;
    case EquipmentType::Gloves:
      return _chooseGlovesUis;
    case EquipmentType::Shoes:
      return _chooseShoesUis;
    default:
      return _chooseHatUis;
  }
}

// --- layout ---------------------------------------------------------------------------------

namespace {

// A clipped, horizontally scrolling strip with a grid inside.
engine::Grid* Strip(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                    engine::Vector2 window, float cell, int depth) {
  engine::UIPanel* view = engine::UIFactory::Panel(parent, name, depth, window);
  view->transform().SetLocalPosition(centre);
  view->gameObject().AddComponent<engine::ScrollView>();
  // Starts the grid half a cell plus 6 units in from the window's left edge. For a 500 wide window
  // and 132 wide cells that is -250 + 66 + 6 = -178.
  engine::GameObject* gridObject =
      engine::UIFactory::Object(&view->gameObject(), "Grid", {-window.x / 2 + cell / 2 + 6, 0});
  auto* grid = gridObject->AddComponent<engine::Grid>();
  grid->cellWidth = cell;
  grid->cellHeight = window.y;
  grid->pivot = {0.0f, 0.5f};
  return grid;
}

}  // namespace

ChooseWeaponPregameUI* ChooseWeaponPregameUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "ChooseWeaponPregameUI", 20);
  auto* screen = parts.root->AddComponent<ChooseWeaponPregameUI>();

  // The right-hand panel; the camera keeps the player's fighter on the left meanwhile.
  // Below the level plate at the top of the display.
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {430, -55});
  ScreenKit::DialogBack(content, {1000, 900});
  engine::Label* title = UIFactory::Text(content, "Title", "Choose your [FFD040]loadout[-]", {0, 392}, 54);
  title->depth = 2;

  engine::Label* weapons =
      UIFactory::Text(content, "WeaponsLabel", "WEAPON", {-410, 330}, 32, ScreenKit::kGold);
  weapons->depth = 2;
  screen->_gridWeapon = Strip(content, "Weapons", {0, 175}, {950, 290}, UIChanDeWeapon::kCardWidth + 30, 21);

  // Names and grids are paired by index, so both arrays must keep the same order.
  const char* slotNames[] = {"HAT", "COAT", "GLOVES", "SHOES"};
  engine::Ref<engine::Grid>* slotGrids[] = {&screen->_gridHat, &screen->_gridCoat, &screen->_gridGloves,
                                            &screen->_gridShoes};
  for (int i = 0; i < 4; ++i) {
    // Rows go down in steps of 112: -20, -132, -244 and -356.
    float y = -20.0f - i * 112.0f;
    engine::Label* label = UIFactory::Text(content, std::string(slotNames[i]) + "Label", slotNames[i],
                                           {-400, y}, 32, ScreenKit::kGold);
    label->depth = 2;
    *slotGrids[i] = Strip(content, slotNames[i], {-40, y}, {500, 128}, 132, 22);
  }

  engine::Button* fight = ScreenKit::Button(content, "Fight", "FIGHT!", {355, -245}, {250, 300},
                                            ScreenKit::kRed, [screen] { screen->ClickFight(); });
  // Relies on ScreenKit::Button naming its text child "Label"; the result is used without a test.
  engine::Label* fightLabel = fight->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  fightLabel->fontSize = 58;
  fightLabel->transform().SetLocalPosition({0, -40});
  engine::UISprite* swords =
      UIFactory::Sprite(&fight->gameObject(), "Icon", "target", {0, 55}, {110, 110}, engine::Color::white());
  // Taken from the button's own depth, so the icon stays in front if that depth changes.
  swords->depth = fight->widget()->depth + 2;

  screen->_group = parts.group;
  // Closing by any way other than ClickFight would leave the completion unrun, and whoever called
  // Show waiting.
  screen->closeOnBack = false;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
