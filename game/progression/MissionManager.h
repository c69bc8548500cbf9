#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/common/DateTime.h"
#include "game/progression/MissionData.h"

namespace game {

/// The missions of the game: the achievement ladders, today's four daily missions and the
/// current level's challenges, all fed by one progress call from the match, the end screen and
/// the daily check. A static facade over the loaded templates and the preference store.
class MissionManager {
 public:
  /// Loads content/missions.json (engine::ContentError when it does not load); today's and the
  /// level's missions are empty until the daily check and the next level.
  static void LoadData();
  /// The same from a file of another content root (tests, tools).
  static void LoadData(const std::string& file);
  /// Installs templates directly (tests).
  static void LoadData(MissionData data);
  /// Forgets everything loaded (tests).
  static void Clear();
  static bool IsLoaded();

  static const MissionData& missionData();
  /// The achievement ladders (the templates themselves).
  static const std::vector<std::unique_ptr<Achievement>>& achievements();
  static const std::vector<std::unique_ptr<DailyMission>>& todayMissions();
  /// The current level's challenges: pool entries 0, 1, 2 and 5.
  static const std::vector<std::unique_ptr<IngameMission>>& inGameMissions();

  /// On a new calendar day deals four fresh missions and counts the login; on the same day
  /// brings back the stored four. Then refreshes the notifications.
  static void CheckDailyMission();
  /// Deals four distinct missions from the pool at the player's level, resetting their stored
  /// progress and taken flags.
  static void RandomDailyMission();
  /// Builds the level's challenges at the player's level, progress 0.
  static void RandomInGameMission();

  /// Adds to every achievement, daily mission of today and level challenge of that type.
  static void AddMissionProgress(MissionType type, int64_t amount);
  /// Sets the progress of every mission of that type.
  static void SetMissionProgress(MissionType type, int64_t value);
  /// Tells the menu's badges whether a daily mission or an achievement can be collected.
  static void CheckNotification();
  static bool CanCollectDaily();
  static bool CanCollectAchievement();
  /// Every one of today's missions is taken (the screen then offers a fresh set for an ad).
  static bool AllDailyTaken();

  /// Collects a daily mission when it can be: pays it, counts a completed daily mission for the
  /// battle pass and refreshes the notifications. Returns the coins paid (0 when refused).
  static int64_t CollectDailyMission(DailyMission& mission);
  /// Collects the current step of an achievement; returns the coins paid (0 when refused).
  static int64_t CollectAchievement(Achievement& achievement);
  /// A watched ad's reward: four fresh daily missions (the day of the deal stays).
  static void ResetDailyMissionByAd();

  /// The end screen's payout per challenge row: 3 × the reward of a completed challenge, else 0.
  static std::vector<int64_t> InGamePayouts();

  // --- stored state ---
  static DateTime MissionDay();
  static void SetMissionDay(DateTime day);
  /// The stored pool indices of today's missions as read: exactly four numbers, else 0 … 4.
  static std::vector<int> SaveTodayMission();
  static void SetSaveTodayMission(const std::vector<int>& indices);
  static int SaveLevelDailyMission();
  static void SetSaveLevelDailyMission(int level);

  /// True while a daily mission can be collected.
  static inline engine::Event<bool> onNotifyDailyMission;
  /// True while an achievement can be collected.
  static inline engine::Event<bool> onNotifyAchievement;
  /// Today's missions were dealt again (new day or ad): screens rebind.
  static inline engine::Event<> onDailyMissionsDealt;
  /// The templates were (re)loaded: screens bound to achievements rebind.
  static inline engine::Event<> onMissionsLoaded;
  /// The level's challenges were drawn.
  static inline engine::Event<> onInGameMissionsDrawn;

 private:
  static void RestoreDailyMissions();
  static bool ValidDeal(const std::vector<int>& indices);
};

}  // namespace game
