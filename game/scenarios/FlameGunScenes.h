#pragma once

namespace game {

/// Registers the "particle-guns" scenario: the shotgun and the flame guns, each held by the
/// player's fighter against a standing enemy at close range, seen by a camera on the pair (for
/// screenshots). Options: "weapon" (one catalogue id; default the shotgun and both flame guns),
/// "distance" (units, default 30) and "seconds" per gun (default 4). Prints one line per gun
/// (shots, hits, damage) plus the health the shooter lost, which must stay 0.
void RegisterParticleGunScenarios();

}  // namespace game
