#pragma once
#include "game/fighter/IFighterWeapon.h"

namespace game::testing {

/// A weapon stand-in that records what the fighter asks of it.
struct FakeWeapon : IFighterWeapon {
  int id = 0;
  float range = 120.0f;
  int restores = 0;
  int presses = 0;
  int releases = 0;
  explicit FakeWeapon(int weaponId = 0) : id(weaponId) {}
  float GetAttackRange() override { return range; }
  int WeaponId() override { return id; }
  void RestoreAmmo() override { ++restores; }
  void Use(bool use) override { (use ? presses : releases) += 1; }
};

}  // namespace game::testing
