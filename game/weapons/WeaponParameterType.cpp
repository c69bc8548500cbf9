#include "game/weapons/WeaponParameterType.h"

namespace game {
namespace {

struct TypeInfo {
  const char* name;
  const char* display;
  float maximum;
};

constexpr TypeInfo kTypes[kWeaponParameterTypeCount] = {
    {"Damage", "Damage", 220},
    {"Ammo", "Ammo", 220},
    {"Recoil", "Recoil", 450},
    {"Accurate", "Accurate", 120},
    {"ShootingRate", "Fire Rate", 25},
    {"Force", "Force", 1000},
    {"LaserTime", "Laser Time", 3},
    {"BladeLength", "Length", 50},
    {"BladeReliability", "Reliability", 50},
    {"XGunChargeDuration", "Charge time", 0.5f},
    {"FlameRange", "Range", 100},
    {"RocketAcceleration", "Acceleration", 220},
};

const TypeInfo* Info(WeaponParameterType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kWeaponParameterTypeCount ? &kTypes[i] : nullptr;
}

}  // namespace

std::string WeaponParameterTypeName(WeaponParameterType type) {
  const TypeInfo* info = Info(type);
  return info ? info->name : "";
}

std::string WeaponParameterDisplayName(WeaponParameterType type) {
  const TypeInfo* info = Info(type);
  return info ? info->display : "";
}

float WeaponParameterMaximum(WeaponParameterType type) {
  const TypeInfo* info = Info(type);
  return info ? info->maximum : 1.0f;
}

std::optional<WeaponParameterType> ParseWeaponParameterType(const std::string& name) {
  for (int i = 0; i < kWeaponParameterTypeCount; ++i)
    if (name == kTypes[i].name) return static_cast<WeaponParameterType>(i);
  return std::nullopt;
}

}  // namespace game
