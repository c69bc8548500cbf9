#pragma once
// A fresh profile with the shipped mission and battle-pass content, and a calendar clock the
// test sets to any local day (the zone is fixed at UTC).
#include <string>

#include "engine/core/Json.h"
#include "engine/services/Services.h"
#include "game/common/GameClock.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/MissionManager.h"
#include "tests/game/data/DataTestSupport.h"

namespace game::testing {

class ProgressionTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ResetProgression();
    GameClock::SetFixedUtcOffsetMinutes(0);
    SetDay(2024, 3, 5);
  }
  void TearDown() override {
    ResetProgression();
    DataTest::TearDown();
  }
  static void ResetProgression() {
    MissionManager::Clear();
    BattlePassManager::Clear();
    engine::Services::Reset();
  }
  /// Local (= universal) noon of that day.
  static void SetDay(int year, int month, int day) {
    GameClock::SetFixedUtcNow(DateTime(year, month, day, 12));
  }
  static std::string Shipped(const std::string& file) {
    return std::string(SILKSTRIKE_SOURCE_CONTENT_DIR) + "/" + file;
  }
  static void LoadShippedMissions() { MissionManager::LoadData(Shipped("missions.json")); }
  static void LoadShippedPass() { BattlePassManager::LoadData(Shipped("battlepass.json")); }
};

}  // namespace game::testing
