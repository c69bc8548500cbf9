#pragma once

namespace game {

/// Registers the scenario "calendar": day after day on a moved clock, the game starts, plays a
/// won level or two through the match's progress feed, pays the end screen's challenges and
/// collects what the missions, achievements and battle pass offer, printing one row per day.
/// Options: "days" (default 70), "dataDir" (the profile's folder: a second run continues where
/// the first stopped, after checking that the last day's missions come back), "seed".
void RegisterCalendarScenario();

}  // namespace game
