#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/progression/BattlePassData.h"

namespace game {

/// The monthly battle pass: every calendar month is a season of four weekly mission sets;
/// collected missions pay points, every 100 points are a level, and every level holds a free
/// reward and two paid ones that need the pass upgraded (600 gems) in the current month. A
/// static facade over the loaded season and the preference store.
class BattlePassManager {
 public:
  /// Gems the upgrade costs.
  static constexpr int kUpgradePrice = 600;

  /// What a collect request did.
  enum class CollectResult {
    Taken,
    /// A paid item of a pass that is not upgraded: the upgrade screen should open.
    NeedsUpgrade,
    /// Not complete, level too low, already taken or the pass closed.
    Refused,
  };

  /// Loads content/battlepass.json and sets it up for the current month and week
  /// (engine::ContentError when it does not load).
  static void LoadData();
  static void LoadData(const std::string& file);
  /// Sets up season content made elsewhere (tests).
  static void LoadData(BattlePassData data);
  static void Clear();
  static bool IsLoaded();
  static BattlePassData& battlePassData();

  /// Adds to every open mission of that type.
  static void AddMissionProgress(BattlePassMissionType type, int amount);
  static void SetMissionProgress(BattlePassMissionType type, int value);

  /// "d/m - d/m" of week `weekOrder` of this month (week 0 of March: "1/3 - 7/3").
  static std::string GetTimeSpanOfWeek(int weekOrder);
  /// Days 1 to 28 of the month.
  static bool IsAvailable();
  /// Upgraded on or after the first day of this month.
  static bool IsUpgradePass();
  /// Stores today as the upgrade day and raises OnUpgradePass.
  static void UpgradePass();
  /// The upgrade bought with gems: only while the pass is open and not yet upgraded; a player
  /// with too few gems pays nothing (the gem counter flashes). True when upgraded.
  static bool TryUpgradeWithGems();
  /// Takes the free reward of every reached level, and the paid ones when upgraded.
  static void TakeAllReward();

  /// A mission's collect button: paid missions of a pass that is not upgraded ask for it.
  static CollectResult CollectMission(BattlePassMission& mission);
  /// A reward's click: refused below its level; paid rewards of a pass that is not upgraded
  /// ask for the upgrade.
  static CollectResult CollectReward(BattlePassReward& reward);

  static inline engine::Event<> OnUpgradePass;
  /// A season was (re)loaded: screens holding its missions and rewards rebuild.
  static inline engine::Event<> OnLoaded;

 private:
  static void SetupRewards(BattlePassData& data, int season);
  static void SetupMissions(BattlePassData& data, int season);
  static void CheckWeek(BattlePassData& data);
};

}  // namespace game
