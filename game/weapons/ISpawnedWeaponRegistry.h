#pragma once

namespace game {

class Weapon;

/// The list of weapons alive in the arena that the match tears down with the level. Weapons add
/// themselves once first active and remove themselves when destroyed. The match's spawned-weapon
/// manager installs itself as the current registry while it exists.
class ISpawnedWeaponRegistry {
 public:
  virtual ~ISpawnedWeaponRegistry() = default;
  virtual void AddWeapon(Weapon* weapon) = 0;
  virtual void RemoveWeapon(Weapon* weapon) = 0;

  /// The registry in force, or null when no match runs.
  static ISpawnedWeaponRegistry* Current() { return current_; }
  /// Installs (or, with null, removes) the registry; the owner clears it before it goes away.
  static void SetCurrent(ISpawnedWeaponRegistry* registry) { current_ = registry; }

 private:
  static inline ISpawnedWeaponRegistry* current_ = nullptr;
};

}  // namespace game
