#include "game/weapons/WeaponParameterType.h"

namespace game {
namespace {

struct TypeInfo {
  const char* name;
  const char* display;
  float maximum;
  // The least value a weapon can work with: a gun needs a round and a fire rate above zero.
  float lowest;
};

constexpr TypeInfo kTypes[kWeaponParameterTypeCount] = {
    {"Damage", "Damage", 220, 0},
    {"Ammo", "Ammo", 220, 1},
    {"Recoil", "Recoil", 450, 0},
    {"Accurate", "Accurate", 120, 0},
    {"ShootingRate", "Fire Rate", 25, 0.05f},
    {"Force", "Force", 1000, 0},
    {"LaserTime", "Laser Time", 3, 0.05f},
    {"BladeLength", "Length", 50, 1},
    {"BladeReliability", "Reliability", 50, 0},
    {"XGunChargeDuration", "Charge time", 0.5f, 0.01f},
    {"FlameRange", "Range", 100, 1},
    {"RocketAcceleration", "Acceleration", 220, 0},
};

// Content may go past the shop's bar maximum, but not by more than this factor.
constexpr float kBeyondMaximum = 10.0f;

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

std::pair<float, float> WeaponParameterValidRange(WeaponParameterType type) {
  const TypeInfo* info = Info(type);
  if (!info) return {0.0f, 0.0f};
  return {info->lowest, info->maximum * kBeyondMaximum};
}

std::optional<WeaponParameterType> ParseWeaponParameterType(const std::string& name) {
  for (int i = 0; i < kWeaponParameterTypeCount; ++i)
    if (name == kTypes[i].name) return static_cast<WeaponParameterType>(i);
  return std::nullopt;
}

}  // namespace game
