/*
 * Maps each match phase to a fixed lower-case text name.
 */
#include "game/match/MatchPhase.h"

namespace game {

std::string MatchPhaseName(MatchPhase phase) {
  switch (phase) {
    case MatchPhase::Menu:
      return "menu";
    case MatchPhase::Overview:
      return "overview";
    case MatchPhase::PlayerDropped:
      return "player_dropped";
    case MatchPhase::ChooseWeapon:
      return "choose_weapon";
    case MatchPhase::Countdown:
      return "countdown";
    case MatchPhase::Fight:
      return "fight";
    case MatchPhase::RevivalOffer:
      return "revival_offer";
    case MatchPhase::Revival:
      return "revival";
    case MatchPhase::Ending:
      return "ending";
    case MatchPhase::EndScreen:
      return "end_screen";
  }
  // Reached just by a value outside the enumerators, such as a bad cast; with no default case,
  // compilers can warn when a new phase lacks a name.
  return "unknown";
}

}  // namespace game
