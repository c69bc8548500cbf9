#pragma once
#include <optional>
#include <string>
#include <utility>

namespace game {

/// The upgradable parameters a weapon can have. The enumerator names are part of the stored
/// keys ("Weapon7_Damage"), so they never change.
enum class WeaponParameterType {
  Damage = 0,
  Ammo = 1,
  Recoil = 2,
  Accurate = 3,
  /// Shots per second.
  ShootingRate = 4,
  Force = 5,
  LaserTime = 6,
  BladeLength = 7,
  BladeReliability = 8,
  XGunChargeDuration = 9,
  FlameRange = 10,
  RocketAcceleration = 11,
};

/// Number of parameter types (0 … kWeaponParameterTypeCount - 1).
inline constexpr int kWeaponParameterTypeCount = 12;

/// The enumerator name ("Damage", "ShootingRate"); "" for a value outside the twelve.
std::string WeaponParameterTypeName(WeaponParameterType type);
/// The name the screens show ("Damage", "Fire Rate", "Charge time"); "" outside the twelve.
std::string WeaponParameterDisplayName(WeaponParameterType type);
/// The largest value the screens scale bars against; 1 outside the twelve.
float WeaponParameterMaximum(WeaponParameterType type);
/// The values a content file may give the parameter (lowest, highest): a weapon cannot work
/// with less (no ammunition, no fire rate), and more is a typo (ten times the bar's maximum).
std::pair<float, float> WeaponParameterValidRange(WeaponParameterType type);
/// The type with that enumerator name.
std::optional<WeaponParameterType> ParseWeaponParameterType(const std::string& name);

}  // namespace game
