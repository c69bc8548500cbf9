#pragma once
#include <string>

#include "engine/core/Math.h"

namespace game {

/// One fighter look. The catalogue keeps them by position: the player wears skin 1, enemies
/// skins 2 to 4.
struct SpiderSkinData {
  /// Label of the body-part sprites in the fighter's sprite library.
  std::string skinName;
  /// Colour of the drawn web arm.
  engine::Color tayPhaiMaterial = engine::Color::white();
  /// Object template of the web's anchor decal.
  std::string capcap;
  /// Main colour of the fighter (its blood and its blades' glow).
  engine::Color spiderMainColor = engine::Color::white();
};

}  // namespace game
