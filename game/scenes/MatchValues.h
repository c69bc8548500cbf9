#pragma once
#include <string>

#include "engine/core/Json.h"

namespace game {

/// The gameplay scene's tuning from content/match.json, read and range-checked in one place.
struct MatchValues {
  /// The camera rig (radii in game units, fields of view in degrees, shake in seconds).
  struct Camera {
    float radiusChooseWeapon = 20.0f;
    float radiusPlaying = 40.0f;
    float minFOV = 60.0f;
    float maxFOV = 80.0f;
    float framingSize = 0.75f;
    float minimumFOV = 34.0f;
    float damping = 0.35f;
    float screenY = 0.6f;
    float shakeAmplitude = 0.4f;
    float shakeFrequency = 2.0f;
    float shakeDuration = 0.45f;
    float crowdRange = 90.0f;
    float focusMargin = 20.0f;
    float weightRate = 1.5f;
    float radiusEnemy = 28.0f;
  } camera;
  /// The match controller's section, for GameController::Configure (already read once here).
  engine::Json gameController = engine::Json::object();

  /// Reads `json` (the whole file); throws engine::ContentError naming `file` and the field.
  static MatchValues Read(const engine::Json& json, const std::string& file);
  /// Reads content/match.json from the content root.
  static MatchValues Load();
};

}  // namespace game
