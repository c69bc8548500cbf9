#pragma once
#include "game/progression/Mission.h"

namespace game {

/// One of a level's challenges: counted over the level and paid on the end screen. Amounts and
/// rewards grow 1.5 % per level; "Complete level" always needs 1.
class IngameMission : public Mission {
 public:
  int currentPlayingLevel = 1;

  IngameMission() = default;
  IngameMission(const Mission& from, int level)
      : Mission(from.type, from.baseAmount, from.baseReward), currentPlayingLevel(level) {}

  int64_t GetAmount() const override {
    return type == MissionType::Victory ? 1 : Scaled(baseAmount, 1.015f, currentPlayingLevel);
  }
  int64_t GetReward() const override { return Scaled(baseReward, 1.015f, currentPlayingLevel); }
  std::string PrevKey() const override { return "InGameMission_" + MissionTypeName(type); }
};

}  // namespace game
