#pragma once
// Small stand-ins for the parts of the game the match calls but that are not built yet: the
// mission and battle-pass managers and the video-capture flag. Each keeps what it is told, so the calls are
// in place and can be checked, and does nothing else. Replace each with the real part as it lands.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// One progress report the match made: which register, which counter, by how much, and
/// whether the counter was set rather than raised.
struct ProgressReport {
  std::string manager;  ///< "mission" or "battlepass"
  std::string type;     ///< the counter's name ("Kill", "DealDamage", ...)
  int value = 0;
  bool set = false;

  bool operator==(const ProgressReport&) const = default;
};

/// Stand-in for the mission manager: records the reports, deals no in-game missions.
class MissionsStandIn {
 public:
  static void LoadData() { loaded() = true; }
  static void UpdateDailyMissions() {}
  /// Draws the level's three in-game challenges (there are none yet).
  static void RandomInGameMission() { drawn()++; }
  static void AddMissionProgress(const std::string& type, int value) { Record(type, value, false); }
  static void SetMissionProgress(const std::string& type, int value) { Record(type, value, true); }

  static bool& loaded() {
    static bool b = false;
    return b;
  }
  static int& drawn() {
    static int n = 0;
    return n;
  }
  /// Every report so far, mission and battle pass together, in order.
  static std::vector<ProgressReport>& reports() {
    static std::vector<ProgressReport> r;
    return r;
  }
  static void Clear() {
    reports().clear();
    drawn() = 0;
    loaded() = false;
  }

 private:
  static void Record(const std::string& type, int value, bool set) {
    reports().push_back({"mission", type, value, set});
  }
};

/// Stand-in for the battle-pass manager: records the reports in the same list.
class BattlePassStandIn {
 public:
  static void LoadData() {}
  static void AddMissionProgress(const std::string& type, int value) {
    MissionsStandIn::reports().push_back({"battlepass", type, value, false});
  }
};

/// Stand-in for the video-capture builder's switch (the end of a level waits longer in a video
/// build).
struct VideoBuildStandIn {
  static inline bool videoBuild = false;
};

}  // namespace game
