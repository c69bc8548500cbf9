/*
 * Turns a parameter's level into its value, its upgrade price and the text shown for it. Value and
 * price both clamp the level, map it to a position t on a curve and blend between a base and a
 * maximum; the overloads without a curve argument fetch the catalogue's curve first. The display
 * text is the value passed through a decimal formatter that works on digits.
 */
#include "game/weapons/WeaponParameter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/data/GameData.h"

namespace game {
namespace {

// `value` with `decimals` fixed decimals, as the screens show numbers: the value is taken to
// seven significant digits (a float's precision) and a dropped half rounds away from zero.
std::string FormatFixed(float value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buffer[32];
  // The sign is left out here and put back at the end, so rounding acts on the magnitude.
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
  std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 6);
  int exponent = std::atoi(buffer + 9);  // "d.dddddde±xx"
  int fraction = 6 - exponent;           // digits after the point in `digits` x 10^(exponent - 6)

  std::string scaled;  // value x 10^decimals as a whole number
  // 2.345 with two decimals gives digits 2345000 and fraction 6, so four are dropped: 234 rounds
  // up to 235, shown as 2.35.
  if (fraction > decimals) {
    int drop = fraction - decimals;
    if (drop <= 7) {
      scaled = digits.substr(0, static_cast<size_t>(7 - drop));
      bool up = digits[static_cast<size_t>(7 - drop)] >= '5';
      // All seven digits were dropped; the 0 gives the carry a digit to land on, so 0.5 without
      // decimals becomes 1.
      if (scaled.empty()) scaled = "0";
      for (int i = static_cast<int>(scaled.size()) - 1; up && i >= 0; --i) {
        if (scaled[static_cast<size_t>(i)] == '9') {
          scaled[static_cast<size_t>(i)] = '0';
        } else {
          ++scaled[static_cast<size_t>(i)];
          up = false;
        }
      }
      // A carry past the first digit needs a new one: 99 became 00 and now becomes 100.
      if (up) scaled.insert(scaled.begin(), '1');
    } else {
      scaled = "0";
    }
  } else {
    scaled = digits + std::string(static_cast<size_t>(decimals - fraction), '0');
  }
  size_t nonZero = scaled.find_first_not_of('0');
  bool zero = nonZero == std::string::npos;
  scaled.erase(0, std::min(zero ? scaled.size() : nonZero, scaled.size()));
  // Pads so a digit stands before the point: 5 with two decimals becomes 005, then 0.05.
  if (scaled.size() < static_cast<size_t>(decimals + 1))
    scaled.insert(0, static_cast<size_t>(decimals + 1) - scaled.size(), '0');
  if (decimals > 0) scaled.insert(scaled.end() - decimals, '.');
  return (value < 0 && !zero ? "-" : "") + scaled;
}

}  // namespace

float WeaponParameter::GetParameter(int level) const {
  return GetParameter(level, GameData::WeaponParameterCurve());
}

float WeaponParameter::GetParameter(int level, const engine::AnimationCurve* curve) const {
  if (!HasLevels()) return baseValue;
  int l = std::clamp(level, 0, maxLevel - 1);
  // HasLevels guarantees a divisor of at least 2. With ten levels, level 3 gives t = 3/9, so a
  // straight line from 10 to 100 yields 40.
  float t = static_cast<float>(l) / static_cast<float>(maxLevel - 1);
  float c = curve ? curve->Evaluate(t) : t;
  return baseValue + (maxValue - baseValue) * c;
}

float WeaponParameter::GetUpgradeConsume(int level) const {
  return GetUpgradeConsume(level, GameData::WeaponParameterUpgradeConsumeCurve());
}

float WeaponParameter::GetUpgradeConsume(int level, const engine::AnimationCurve* curve) const {
  if (!HasLevels()) return 0;
  int l = std::clamp(level, 0, maxLevel - 1);
  // The last real step (maxLevel - 2 to maxLevel - 1) sits at t = 1.
  float t = static_cast<float>(l) / static_cast<float>(maxLevel - 2);
  float c = curve ? curve->Evaluate(t) : t;
  return baseUpgradeConsume + (maxUpgradeConsume - baseUpgradeConsume) * c;
}

int WeaponParameter::GetTotalCoinUse(int level) const {
  int total = 0;
  // Truncating per step matters: prices 10.6 and 11.6 add up to 21, not 22.
  for (int l = 0; l < level; ++l) total += static_cast<int>(GetUpgradeConsume(l));
  return total;
}

float WeaponParameter::CoinUpgradeRequire() const {
  if (!IsUpgradable) return 0;
  float total = 0;
  for (int l = 0; l < maxLevel; ++l) total += GetUpgradeConsume(l);
  return total;
}

std::string WeaponParameter::GetParameterDisplay(int level) const {
  switch (type) {
    case WeaponParameterType::ShootingRate:
    case WeaponParameterType::LaserTime:
    case WeaponParameterType::XGunChargeDuration:
      return FormatFixed(GetParameter(level), 2);
    default:
      break;
  }
  int i = static_cast<int>(type);
  if (i < 0 || i >= kWeaponParameterTypeCount) return "";
  return FormatFixed(GetParameter(level), 0);
}

}  // namespace game
