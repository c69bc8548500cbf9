#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CatalogueWeapon;
class UIChanDeWeapon;

/// One owned weapon in the pre-game choice; a click chooses it.
class ChooseWeaponItemUI : public engine::Component {
 public:
  const CatalogueWeapon* linkWeapon = nullptr;
  engine::Ref<UIChanDeWeapon> chanDe;

  void Set(const CatalogueWeapon& weapon);
  /// Lights the card when `weaponID` is this item's weapon.
  void Refresh(int weaponID);
  int weaponId() const;
  /// Chooses this weapon (through the choice screen's shared debounce).
  void ClickThis();

  /// An item under `parent` (a grid cell).
  static ChooseWeaponItemUI* Build(engine::GameObject* parent, const CatalogueWeapon& weapon);
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
