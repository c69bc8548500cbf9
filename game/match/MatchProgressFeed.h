#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/common/GameplayStat.h"
#include "game/progression/BattlePassMissionType.h"
#include "game/progression/MissionType.h"

namespace game {

/// One progress report the match made: which manager, which counter, by how much, and whether
/// the counter was set rather than raised.
struct ProgressReport {
  std::string manager;  ///< "mission" or "battlepass"
  std::string type;     ///< the counter's name ("Kill", "DealDamage", ...)
  int64_t value = 0;
  bool set = false;

  bool operator==(const ProgressReport&) const = default;
};

/// How a finished match reaches the missions and the battle pass: the player's statistics,
/// the played and won level, the health bonus, and the end screen's coins. Every report is
/// also kept (until `Clear`) so the match scenarios and tests can show what was sent.
class MatchProgressFeed {
 public:
  /// Health above which a finished level counts for "levels with 50% health".
  static constexpr float kHealthyPercent = 50.0f;

  /// The end of a match, won or lost: statistics to both managers, a played level, on a win the
  /// "Complete level" challenge and a won level, and a healthy finish when the player's health
  /// is above half.
  static void ReportMatchEnd(const GameplayStat& stat, bool isWin, float playerHealthPercent);
  /// The statistics alone, missions first, then the battle pass.
  static void ReportStat(const GameplayStat& stat);

  static void AddMissionProgress(MissionType type, int64_t amount);
  static void SetMissionProgress(MissionType type, int64_t value);
  static void AddBattlePassProgress(BattlePassMissionType type, int amount);

  /// Every report since the last Clear, missions and battle pass together, in order.
  static const std::vector<ProgressReport>& reports();
  static void Clear();
};

}  // namespace game
