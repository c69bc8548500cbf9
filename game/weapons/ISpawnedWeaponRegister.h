#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/weapons/ISpawnedWeapon.h"

namespace game {

/// The register of spawned weapons as the weapons see it. The match's spawned-weapon manager
/// implements it and makes itself `Current()` when it is created; weapons add and remove
/// themselves through it and know nothing of the match.
class ISpawnedWeaponRegister {
 public:
  virtual ~ISpawnedWeaponRegister() = default;
  /// Adds the weapon unless listed.
  virtual void AddToList(ISpawnedWeapon* weapon) = 0;
  /// Removes it when listed.
  virtual void RemoveFromList(ISpawnedWeapon* weapon) = 0;
  /// The weapons not held and allowed to be picked up, in list order (fighters fetch the
  /// nearest of them).
  virtual std::vector<ISpawnedWeapon*> GetCanPickupWeaponList() const = 0;

  /// The register of the running scene; null when the scene has none (a sandbox) or it is gone.
  static ISpawnedWeaponRegister* Current() { return current_.get(); }
  /// Makes `r` the register weapons report to (its owner's destruction clears it).
  static void SetCurrent(ISpawnedWeaponRegister* r) { current_ = r; }

 private:
  static inline engine::Ref<ISpawnedWeaponRegister> current_;
};

}  // namespace game
