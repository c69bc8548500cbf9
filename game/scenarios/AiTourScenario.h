#pragma once
#include "engine/core/Json.h"

namespace engine {
class ScenarioContext;
}

namespace game {

/// Headless scenario "ai-tour": on every arena a computer fighter is sent, in turn, to the top
/// of each ground piece but the one it starts on, the way the brain sends it after a weapon.
/// Prints one line per target (reached or not, seconds, where it got stuck, whether it fell)
/// and one per arena. Options: "map" (one arena only), "seconds" (limit per target, default
/// 20), "level" (AI level, default 50).
engine::Json AiTour(engine::ScenarioContext& ctx);

/// Headless scenario "pickup-tour": the same tour to every place a pick-up appears instead (the
/// weapon spawner's points, the player's weapon spot, the item spawner's points), so an arena
/// cannot hide weapons or items where no fighter gets. One line per point ("point" names it),
/// one per arena; the same options.
engine::Json PickUpTour(engine::ScenarioContext& ctx);

}  // namespace game
