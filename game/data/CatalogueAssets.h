#pragma once
#include <optional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Json.h"

namespace game {

/// An arena of the catalogue: its id, whether it is easy, and the whole content file for the
/// map builder.
struct MapAsset {
  int id = 0;
  bool easyMap = false;
  /// Full path of the content file.
  std::string file;
  engine::Json json;
};

/// An arena look of the catalogue (styles are used by position).
struct MapStyleAsset {
  int id = 0;
  std::string file;
  engine::Json json;
};

/// The two curves that shape weapon upgrades over 0..1: the value of a parameter by level and
/// the price of an upgrade step. A curve without keys counts as absent (the straight line).
struct CurveData {
  engine::AnimationCurve weaponParameterCurve;
  engine::AnimationCurve weaponParameterUpgradeConsumeCurve;
};

}  // namespace game
