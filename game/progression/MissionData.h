#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyMission.h"
#include "game/progression/IngameMission.h"

namespace game {

/// The authored mission templates (content/missions.json): the achievement ladders, the pool the
/// daily missions are dealt from and the pool of the level challenges. Every entry carries
/// "type" (a MissionType name), "baseAmount" (at least 1) and "baseReward" (0 or more).
struct MissionData {
  /// Daily missions dealt per day.
  static constexpr int kDailyDeal = 4;
  /// The level challenges use pool entries 0, 1, 2 and 5.
  static constexpr int kMinInGamePool = 6;

  std::vector<std::unique_ptr<Achievement>> achievementPool;
  std::vector<std::unique_ptr<DailyMission>> dailyMissionPool;
  std::vector<std::unique_ptr<IngameMission>> inGameMissionPool;

  /// Reads and checks a mission file. A pool that repeats a type (its entries would share one
  /// stored progress), an amount below 1, a negative reward, a daily pool smaller than the deal
  /// or an in-game pool below six entries throws engine::ContentError naming the file and field.
  static MissionData Load(const std::string& file);
  static MissionData FromJson(const engine::Json& json, const std::string& file);
};

}  // namespace game
