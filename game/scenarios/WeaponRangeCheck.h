#pragma once
#include <vector>

#include "engine/core/Json.h"
#include "game/scenarios/WeaponRange.h"

namespace game {

/// Every weapon of the catalogue used by the player's fighter against a standing enemy the way
/// that weapon is used: guns fire (held or pressed, as their trigger wants), grenades are armed,
/// cooked and thrown, mines are thrown onto the enemy, blades close in and cut (the single blade
/// thrusts, the double blade whirls). Per weapon: uses, hits, damage dealt, time to kill,
/// ammunition left and whether the empty weapon threw itself away.
namespace WeaponRangeCheck {

struct Options {
  /// Distance from the shooter to the target for ranged weapons, game units.
  float distance = 60.0f;
  /// Longest time per weapon, seconds.
  float seconds = 12.0f;
  /// Catalogue ids to try; empty: every weapon of the catalogue.
  std::vector<int> weaponIds;
};

/// Runs the trials; returns {"weapons": [...], "kills": n, "withHits": n, "ok": ...}.
engine::Json Run(engine::Scene& scene, const WeaponRange::RunFrames& frames, const Options& options,
                 const WeaponRange::Report& report = {},
                 const std::function<void(const std::string&)>& shot = {});

}  // namespace WeaponRangeCheck

/// Registers the "weapon-range" scenario (flags: --weapon ID, --distance D, --seconds S,
/// --shots DIR).
void RegisterWeaponRangeCheck();

}  // namespace game
