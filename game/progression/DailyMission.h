#pragma once
#include "game/progression/Mission.h"

namespace game {

/// One of today's daily missions: its amount and reward grow 1.5 % per player level at the
/// time of the deal, and it pays once.
class DailyMission : public Mission {
 public:
  /// The player's level when the mission was dealt.
  int currentPlayingLevel = 1;

  DailyMission() = default;
  /// A mission made from a pool template at a level.
  DailyMission(const Mission& from, int level)
      : Mission(from.type, from.baseAmount, from.baseReward), currentPlayingLevel(level) {}

  /// truncate(baseAmount × 1.015^level).
  int64_t GetAmount() const override { return Scaled(baseAmount, 1.015f, currentPlayingLevel); }
  /// truncate(baseReward × 1.015^level).
  int64_t GetReward() const override { return Scaled(baseReward, 1.015f, currentPlayingLevel); }
  std::string PrevKey() const override { return "DailyMission_" + MissionTypeName(type); }
  bool IsTook() const override;
  /// Stores the taken flag (without raising OnChange).
  void SetIsTook(bool took) override;
  /// Pays once: nothing when already taken.
  void TakeReward() override;
};

}  // namespace game
