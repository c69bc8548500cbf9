#pragma once

namespace game {

/// What the spawned-weapon register reads of a weapon. The weapon base implements it (through
/// its register entry) and adds itself to the register once first active, and removes itself
/// when destroyed.
class ISpawnedWeapon {
 public:
  virtual ~ISpawnedWeapon() = default;
  /// Held by a fighter.
  virtual bool IsEquipped() const = 0;
  /// Lying free and allowed to be picked up.
  virtual bool CanPickUp() const = 0;
};

}  // namespace game
