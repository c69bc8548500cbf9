#pragma once
#include <memory>

namespace game {

/// One fighter's match statistics, all zero when made. Shared by pointer: the match controller
/// keeps the player's record across a revival by handing the same record to the new fighter.
struct GameplayStat {
  int kill = 0;
  float damage = 0.0f;
  int shoot = 0;
  int headshot = 0;
  /// Distance moved, in game units.
  float moveUnit = 0.0f;
  int webMaker = 0;
  int pickupWeapon = 0;
  int throwWeapon = 0;
  /// Seconds spent pulling weapons in.
  float vacuum = 0.0f;
  float killWhileAir = 0.0f;
  float killWithRocket = 0.0f;
  float killWithSaber = 0.0f;
  float killWithSniper = 0.0f;
  float killWithLaserCanon = 0.0f;
  float killWithElectricGun = 0.0f;
  float killWithWaterSpray = 0.0f;
  float pickupItem = 0.0f;
};

using GameplayStatPtr = std::shared_ptr<GameplayStat>;

}  // namespace game
