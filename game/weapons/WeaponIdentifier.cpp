/*
 * Reads and writes a weapon's ownership and parameter levels in the preference store under keys
 * built from its id, keeping no copy in the object. Each operation that raises an event stores its
 * changes first, so listeners reading back see the new state.
 */
#include "game/weapons/WeaponIdentifier.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"

namespace game {
namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

std::string WeaponIdentifier::PrefKey() const { return "Weapon" + std::to_string(weaponId); }

// A key never written reads as 0, so the weapon counts as not owned.
bool WeaponIdentifier::Unlocked() const { return Store().GetInt(PrefKey() + "_Unlocked", 0) == 1; }

void WeaponIdentifier::SetUnlocked(bool unlocked) const {
  Store().SetInt(PrefKey() + "_Unlocked", unlocked ? 1 : 0);
}

void WeaponIdentifier::PrefUnlockWeapon() {
  SetUnlocked(true);
  onUnlock.Invoke();
}

int WeaponIdentifier::GetLevelParameter(WeaponParameterType type) const {
  return Store().GetInt(PrefKey() + "_" + WeaponParameterTypeName(type), defaultParameterLevel);
}

void WeaponIdentifier::SetLevelParameter(WeaponParameterType type, int level) const {
  Store().SetInt(PrefKey() + "_" + WeaponParameterTypeName(type), level);
}

void WeaponIdentifier::UpgradeParameter(WeaponParameterType type) {
  SetLevelParameter(type, GetLevelParameter(type) + 1);
  onUpgradeParameter.Invoke();
}

bool WeaponIdentifier::UpgradeParameter(const WeaponParameter& parameter) {
  if (!parameter.HasLevels()) return false;
  const int level = GetLevelParameter(parameter.type);
  // With maxLevel 10, stored level 8 rises to 9, while 9 is refused because 9 + 1 reaches 10.
  if (level + 1 >= parameter.maxLevel) return false;
  // A negative stored level counts as 0, so -1 becomes 1.
  SetLevelParameter(parameter.type, std::max(level, 0) + 1);
  onUpgradeParameter.Invoke();
  return true;
}

void WeaponIdentifier::PrefRefundWeapon(const std::vector<WeaponParameter>& parameters) {
  SetUnlocked(false);
  // Writes an explicit 0, so defaultParameterLevel no longer applies to these parameters
  // afterwards.
  for (const auto& p : parameters) SetLevelParameter(p.type, 0);
  onRefund.Invoke();
}

std::string WeaponIdentifier::ColorName(WeaponColorMain color) {
  switch (color) {
    case WeaponColorMain::Blue:
      return "Blue";
    case WeaponColorMain::Green:
      return "Green";
    case WeaponColorMain::Orange:
      return "Orange";
  }
  return "";
}

}  // namespace game
