#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace game {

/// The video capture mode's layout from content/video.json, read and checked in one place:
/// which arenas its set-ups use, where the fighters start, and which weapons they get.
struct VideoValues {
  /// A prepared arena of the second duel and the style it wears (-1: its own colours).
  struct Arena {
    int map = 0;
    int style = -1;
  };
  /// The extra on-screen buttons start visible.
  bool showButtons = true;
  /// The first duel's arena; both duels start the fighters at these points.
  int duelMap = 0;
  engine::Vector2 duelPlayer, duelEnemy;
  std::vector<Arena> preparedArenas;
  /// The group fight's arena and its start points (slot 0 is the player's; at most ten).
  int groupMap = 0;
  std::vector<engine::Vector2> groupPositions;
  /// Catalogue weapon ids: the starting weapons, the swap's draw and the level's cycle.
  int weaponPlayer = 0;
  int weaponEnemy = 0;
  std::vector<int> swapWeapons;
  std::vector<int> levelWeapons;

  /// Reads `json` (the whole file) against the loaded catalogue: every arena and weapon must be
  /// known and every start point inside the arenas it is used on. Throws engine::ContentError
  /// naming `file` and the field.
  static VideoValues Read(const engine::Json& json, const std::string& file);
  /// Reads content/video.json from the content root.
  static VideoValues Load();
};

}  // namespace game
