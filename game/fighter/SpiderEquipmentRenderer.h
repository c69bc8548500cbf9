#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/EquipmentProperty.h"

namespace game {

class SpiderEquipmentRendererPiece;

/// The outfit pieces of one slot drawn at one place of the body (the hat on the head, a glove
/// on each hand, a shoe on each foot). Shows the piece that is worn and hides the others.
class SpiderEquipmentRenderer : public engine::Component {
 public:
  /// The slot whose pieces it draws.
  EquipmentProperty::EquipmentType type = EquipmentProperty::EquipmentType::Hat;
  /// The pictures it can show, one per outfit id.
  std::vector<engine::Ref<SpiderEquipmentRendererPiece>> pieces;

  /// Shows exactly the pieces whose id equals `id` and hides the others (-1, the empty slot,
  /// has no picture, so it hides them all).
  void SetEquipment(int id);
  /// The id last set (-1 before any).
  int equippedId() const { return equipped_; }

  bool wantsUpdates() const override { return false; }

 private:
  int equipped_ = -1;
};

}  // namespace game
