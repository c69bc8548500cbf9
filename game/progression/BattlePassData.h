#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/common/DateTime.h"
#include "game/progression/BattlePassMission.h"
#include "game/progression/BattlePassReward.h"

namespace game {

/// One level of the pass: its free reward and its two paid ones.
struct BattlePassRewardLevel {
  int level = 0;
  std::unique_ptr<BattlePassReward> rewardsFree, rewardsPaid1, rewardsPaid2;
};

/// A season's content (content/battlepass.json): four weeks of free and paid missions and the
/// thirty reward levels, plus what the load computes from the calendar.
///
/// File: "missionsFreeWeek0", "missionsPaidWeek0" … "missionsPaidWeek3": [{"type" (a
/// BattlePassMissionType name), "Amount" (at least 1), "PointEarn" (0 or more)}];
/// "battlePassRewardsLevels": 30 × {"rewardsFree", "rewardsPaid1", "rewardsPaid2"}, each
/// {"type": "None" | "Currency" | "Weapon" | "Outfit", ["currencyReward": {"type", "value"}],
/// ["weaponID"], ["outfitType": "Hat" | "Coat" | "Gloves" | "Shoes"], ["outfitID"]}.
struct BattlePassData {
  static constexpr int kWeeks = 4;
  static constexpr int kLevels = 30;

  /// Week of the month at the last load: days 1-7 are week 0 … days 29-31 week 4.
  int currentWeek = 0;
  /// The missions that receive progress: the weeks opened so far.
  std::vector<BattlePassMission*> availableMissionList;
  std::array<std::vector<std::unique_ptr<BattlePassMission>>, kWeeks> missionsFreeWeek;
  std::array<std::vector<std::unique_ptr<BattlePassMission>>, kWeeks> missionsPaidWeek;
  /// One entry per level, in level order.
  std::vector<BattlePassRewardLevel> battlePassRewardsLevels;

  /// The first day of the current local month, 00:00.
  static DateTime StartTime();
  /// February 2022 is season 1; every calendar month is the next one.
  static int battlePassSeason();
  static int SeasonOf(DateTime day);

  /// Reads and checks a season file; bad content throws engine::ContentError naming the file
  /// and the field.
  static BattlePassData Load(const std::string& file);
  static BattlePassData FromJson(const engine::Json& json, const std::string& file);
};

}  // namespace game
