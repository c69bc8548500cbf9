#pragma once

namespace game {

/// Registers the scenario "progression-tour": the gameplay scene on a fixed day, a won level
/// whose end screen pays its challenges, then the daily missions (one collected), the
/// achievements (one step collected), the battle pass (a free reward collected) and its Elite
/// upgrade bought with gems. With "shots" (a folder) it writes a picture of every step.
void RegisterProgressionTour();

}  // namespace game
