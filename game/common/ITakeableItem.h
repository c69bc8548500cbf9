#pragma once
#include "game/common/ItemType.h"

namespace game {

/// Something that may take an in-match item it touches (fighter limbs). The item hands over
/// its kind; the effect depends on nothing else.
class ITakeableItem {
 public:
  virtual ~ITakeableItem() = default;
  virtual bool CanTakeItem() = 0;
  virtual void TakeItem(ItemType item) = 0;
};

}  // namespace game
