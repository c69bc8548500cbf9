#pragma once
// Small stand-ins for the parts of the game the match calls but that are not built yet: the
// mission and battle-pass managers and the video-capture flag. Each keeps what it is told, so the
// calls are in place and can be checked, and does nothing else. Replace each with the real part as it lands.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/IngameChallenge.h"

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

/// One of the stand-in's in-level challenges: a mission type, its amount and reward before
/// the level's scaling, and the progress reported so far this level.
struct StandInChallenge {
  std::string type;
  int baseAmount = 1;
  int baseReward = 0;
  int level = 1;
  int64_t progress = 0;

  /// Scaled by 1.5 % a level, as the real in-game missions are; "Victory" is always 1.
  int64_t GetAmount() const;
  int64_t GetReward() const;
  bool CanReward() const { return progress >= GetAmount(); }
  IngameChallenge ToRecord() const;
};

/// Stand-in for the mission manager: records the reports and deals three fixed in-level
/// challenges (kill, deal damage, complete the level), so the HUD and the end screen have
/// real rows and real coins until the missions exist.
class MissionsStandIn {
 public:
  static void LoadData() { loaded() = true; }
  static void UpdateDailyMissions() {}
  /// Deals the level's three challenges at the current level, progress 0.
  static void RandomInGameMission();
  static void AddMissionProgress(const std::string& type, int value) { Record(type, value, false); }
  static void SetMissionProgress(const std::string& type, int value) { Record(type, value, true); }
  /// The challenges of the level being played.
  static std::vector<StandInChallenge>& challenges() {
    static std::vector<StandInChallenge> c;
    return c;
  }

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
    challenges().clear();
    drawn() = 0;
    loaded() = false;
  }

 private:
  static void Record(const std::string& type, int value, bool set);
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
