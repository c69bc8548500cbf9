#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/progression/BattlePassMissionType.h"

namespace game {

/// One mission of a battle-pass week: counts up to `Amount` and, once collected, pays
/// `PointEarn` battle-pass points. Its stored keys carry the season, the week and its place in
/// the week, so every month starts clean.
class BattlePassMission {
 public:
  // --- set at load ---
  int season = 0;
  /// 0 … 3.
  int weekOrder = 0;
  /// Place in the week: the free missions first, then the paid ones.
  int orderInWeek = 0;
  bool IsPaidMission = false;
  // --- authored ---
  BattlePassMissionType type = BattlePassMissionType::CompleteLevel;
  /// Target (at least 1).
  int Amount = 1;
  /// Battle-pass points paid.
  int PointEarn = 0;
  /// Raised when the progress or the taken state is written.
  engine::Event<> onChange;

  BattlePassMission() = default;
  BattlePassMission(const BattlePassMission&) = delete;
  BattlePassMission& operator=(const BattlePassMission&) = delete;

  /// "BattlePass_Season{season}_Week{week}_OrderInWeek{order}".
  std::string PrevKey() const;
  std::string Description() const { return BattlePassMissionTypeDescription(type, Amount); }
  int GetAmount() const { return Amount; }
  int GetReward() const { return PointEarn; }

  int Progress() const;
  void SetProgress(int value);
  bool IsTook() const;
  void SetIsTook(bool took);

  /// Stores the value, held to `Amount`.
  void SetMissionProgress(int value);
  /// Adds to the progress, held to `Amount`.
  void AddMissionProgress(int amount);
  bool CanReward() const { return Progress() >= Amount; }
  /// Pays the points once: refused (false) when not complete or already taken. The mission is
  /// marked taken before the points are added.
  bool TakeReward();
};

}  // namespace game
