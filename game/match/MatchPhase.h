#pragma once
#include <string>

namespace game {

/// Where a level stands, announced by the match controller as it moves on (screens, the
/// headless scenario and tests follow it).
enum class MatchPhase {
  Menu,           ///< no level running
  Overview,       ///< the arena is built and shown whole
  PlayerDropped,  ///< the player's fighter stands frozen on the arena
  ChooseWeapon,   ///< the pre-game weapon choice is open
  Countdown,      ///< "3", "2", "1"
  Fight,          ///< "Fight!": the player moves, enemies come
  RevivalOffer,   ///< the player died; the offer runs in slow motion
  Revival,        ///< the revived fighter counts down
  Ending,         ///< the level is over; slow motion before the end screen
  EndScreen,      ///< the end screen is up
};

/// "menu", "overview", "player_dropped", ...
std::string MatchPhaseName(MatchPhase phase);

}  // namespace game
