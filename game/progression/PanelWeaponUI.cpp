/*
 * Builds the weapon panel and fills it from one weapon at a time. Build creates the widgets and a
 * fixed set of rows once; Show then binds a weapon through Set and brings the panel up. Set hands
 * the upgradable parameters out to the rows and can be called again for another weapon, reusing
 * the same widgets.
 */
#include "game/progression/PanelWeaponUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/WeaponParameterUI.h"
#include "game/screens/ScreenKit.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {
namespace {
constexpr float kRowStep = 118.0f;
constexpr float kMaxPictureHeight = 150.0f;
}  // namespace

void PanelWeaponUI::Show(CatalogueWeapon& weapon) {
  Set(weapon);
  SShow();
}

void PanelWeaponUI::Set(CatalogueWeapon& weapon) {
  // Only the address is kept, so the weapon must outlive its binding to the panel.
  linkWeapon = &weapon;
  if (lblName) lblName->text = weapon.identifier.weaponName;
  if (lblDescription) lblDescription->text = "Upgrade one level at a time for :coin";
  if (sprPicture) {
    sprPicture->spriteName = ScreenKit::WeaponShape(weapon);
    engine::Vector2 size = weapon.identifier.displaySize * 260.0f;
    // Both sides shrink by one factor, keeping the proportions: 520 by 200 is scaled by 0.75 to
    // 390 by 150. Width has no limit of its own.
    if (size.y > kMaxPictureHeight) size = size * (kMaxPictureHeight / size.y);
    sprPicture->size = size;
  }
  // Rows take the weapon's upgradable parameters in order, one below the other.
  size_t next = 0;
  int shown = 0;
  const auto& parameters = weapon.property.WeaponParameters;
  for (auto& row : _weaponPropertyUis) {
    while (next < parameters.size() && !parameters[next].HasLevels()) ++next;
    // Taking a parameter moves `next` past it. If the second of three has no levels, row 0 gets
    // the first, row 1 the third and later rows null. Parameters beyond the last row are not
    // shown.
    const WeaponParameter* p = next < parameters.size() ? &parameters[next++] : nullptr;
    if (!row) continue;
    row->Set(&weapon, p);
    // `shown` counts placed rows rather than array slots, so an unset row leaves no gap: offsets
    // run 0, -118, -236.
    if (p) row->transform().SetLocalPosition({0, -kRowStep * static_cast<float>(shown++)});
  }
}

void PanelWeaponUI::ClickBack() {
  if (CanClick()) HHide();
}

PanelWeaponUI* PanelWeaponUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "PanelWeaponUI", 32);
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {0, -30});
  ScreenKit::DialogBack(content, {1160, 960});
  auto* panel = parts.root->AddComponent<PanelWeaponUI>();
  panel->lblName = UIFactory::Text(content, "Name", "", {0, 410}, 64, ScreenKit::kGold);
  panel->lblName->depth = 3;
  engine::UISprite* stand = UIFactory::Box(content, "Stand", {0, 265}, {520, 200}, ScreenKit::kPanelLight);
  // Depth 1 keeps the stand behind the picture and texts at 3; the close button goes to 4.
  stand->depth = 1;
  panel->sprPicture =
      UIFactory::Sprite(content, "Picture", "rifle", {0, 270}, {260, 120}, engine::Color::white());
  panel->sprPicture->depth = 3;
  panel->lblDescription =
      UIFactory::Text(content, "Description", "", {0, 135}, 32, engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  panel->lblDescription->depth = 3;
  engine::GameObject* rows = UIFactory::Object(content, "Rows", {0, 50});
  for (int i = 0; i < kRows; ++i)
    panel->_weaponPropertyUis[static_cast<size_t>(i)] =
        WeaponParameterUI::Build(rows, "Row" + std::to_string(i), {0, -kRowStep * static_cast<float>(i)});
  panel->rowList = rows;
  engine::Button* close = UIFactory::IconButton(content, "Close", "cross", {530, 430}, 100, ScreenKit::kRed);
  close->widget()->depth = 4;
  close->onClick.Add([panel] { panel->ClickBack(); });
  panel->_group = parts.group;
  ScreenKit::AddFadeTo(panel, parts, content);
  return panel;
}

}  // namespace game
