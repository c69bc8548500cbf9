#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/EquipmentProperty.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace game {

/// One outfit piece of a slot in the pre-game choice, or the slot's "none" entry. A click on a
/// piece wears it (no debounce); the none entry does nothing when clicked.
class ChooseEquipmentItemUI : public engine::Component {
 public:
  /// Tallest picture, reference units.
  static constexpr float kMaxPictureHeight = 150.0f;

  std::optional<EquipmentProperty> linkEquipmentProperty;
  EquipmentProperty::EquipmentType type = EquipmentProperty::EquipmentType::Hat;
  engine::Ref<engine::Label> lblEquipmentName;
  engine::Ref<engine::UISprite> sprWeapon;
  engine::Ref<engine::GameObject> choosing;
  engine::Ref<engine::GameObject> noneGroup;
  engine::Ref<engine::GameObject> equipmentGroup;

  /// Shows the piece; none (or id -1) shows the none entry.
  void Set(const EquipmentProperty* piece);
  /// The piece's id; -1 for the none entry.
  int id() const { return linkEquipmentProperty ? linkEquipmentProperty->id : -1; }
  /// The selection mark shows when `chosenId` is this item's id.
  void Refresh(int chosenId);
  void ClickThis();

  static ChooseEquipmentItemUI* Build(engine::GameObject* parent, EquipmentProperty::EquipmentType type);
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
