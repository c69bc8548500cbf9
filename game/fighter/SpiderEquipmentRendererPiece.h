#pragma once
#include "engine/core/Component.h"

namespace game {

/// One outfit piece drawn on the body: its object carries the piece's picture and is shown
/// only while the piece with this id is worn.
class SpiderEquipmentRendererPiece : public engine::Component {
 public:
  /// The outfit id within its type.
  int id = -1;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
