#pragma once
#include "engine/core/Component.h"

namespace game {

/// Makes its object's sprite a mask as well: once first active it takes the object's sprite
/// mask (adding one when there is none) and gives it the sprite and size of the object's sprite
/// renderer, so that sprites set to draw inside masks show only within that picture. A weapon's
/// sheen is kept within the weapon this way.
class SpriteMasker : public engine::Component {
 public:
  void Start() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
