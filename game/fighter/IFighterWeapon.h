#pragma once

namespace game {

/// What a fighter reads of the weapon in its hand. The weapon base implements it; the fighter's
/// weapon manager holds the weapon through it.
class IFighterWeapon {
 public:
  virtual ~IFighterWeapon() = default;
  /// Distance at which the weapon is worth using, game units.
  virtual float GetAttackRange() = 0;
  /// The weapon's catalogue id (-1 for weapons outside the catalogue).
  virtual int WeaponId() = 0;
  /// Refills the ammunition.
  virtual void RestoreAmmo() = 0;
  /// Trigger pressed (true) or released (false).
  virtual void Use(bool use) = 0;
};

}  // namespace game
