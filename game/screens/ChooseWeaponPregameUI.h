#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/IWeaponChoiceView.h"
#include "game/data/EquipmentProperty.h"
#include "game/screens/GameUI.h"

namespace engine {
class Grid;
}

namespace game {

class ChooseEquipmentItemUI;
class ChooseWeaponItemUI;

/// The pre-game choice: the player's owned weapons as cards and the four outfit slots, with a
/// Fight button. Every choice is stored in the profile at once (and so worn by the waiting
/// fighter).
class ChooseWeaponPregameUI : public GameUI<ChooseWeaponPregameUI>, public IWeaponChoiceView {
 public:
  using EquipmentType = EquipmentProperty::EquipmentType;

  engine::Ref<engine::Grid> _gridWeapon, _gridHat, _gridCoat, _gridGloves, _gridShoes;
  std::vector<engine::Ref<ChooseWeaponItemUI>> _chooseWeaponItemUis;
  std::vector<engine::Ref<ChooseEquipmentItemUI>> _chooseHatUis, _chooseCoatUis, _chooseGlovesUis,
      _chooseShoesUis;
  std::function<void()> OnChooseDone;

  /// Shows the choice with the stored weapon and outfit selected; `onChooseDone` runs on Fight.
  void Show(std::function<void()> onChooseDone);
  /// Stores the weapon choice and lights only its card.
  void ChooseWeapon(int weaponID);
  /// Stores the outfit choice of a slot and marks only its item (-1: nothing worn).
  void ChooseEquipment(EquipmentType type, int id);
  /// Runs the completion, then hides.
  void ClickFight();

  static ChooseWeaponPregameUI* Build(engine::GameObject* uiRoot);

  /// Registers as the singleton and as the weapon choice the aim reads.
  void Awake() override;
  bool IsShowing() const override { return IsShow; }

 private:
  void BuildWeaponList();
  void BuildEquipmentList(EquipmentType type);
  engine::Grid* GridOf(EquipmentType type) const;
  std::vector<engine::Ref<ChooseEquipmentItemUI>>& ItemsOf(EquipmentType type);
};

}  // namespace game
