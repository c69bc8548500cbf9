#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace game {

class CatalogueWeapon;
class WeaponParameterUI;

/// The weapon panel: an owned weapon's name, picture and one row per upgradable parameter,
/// each raised one level at a time for coins. Opened from the shop's weapon items.
class PanelWeaponUI : public GameUI<PanelWeaponUI> {
 public:
  /// Rows on the panel; a weapon with fewer upgradable parameters leaves the rest hidden.
  static constexpr int kRows = 6;

  CatalogueWeapon* linkWeapon = nullptr;
  engine::Ref<engine::Label> lblName, lblDescription;
  engine::Ref<engine::UISprite> sprPicture;
  std::array<engine::Ref<WeaponParameterUI>, kRows> _weaponPropertyUis;
  /// The rows' parent (rows are stacked in the order of the weapon's parameters).
  engine::Ref<engine::GameObject> rowList;

  /// Binds the panel to the weapon and shows it.
  void Show(CatalogueWeapon& weapon);
  void Set(CatalogueWeapon& weapon);
  void ClickBack();

  static PanelWeaponUI* Build(engine::GameObject* uiRoot);
};

}  // namespace game
