#pragma once
// The real gameplay scene, headless: catalogue and fighter from content, real Box2D, an
// in-memory profile, fresh services. The driver taps the real buttons through the input path.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "game/common/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/match/VideoBuilder.h"
#include "game/progression/DailyReward.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenes/GameplayScene.h"
#include "game/screens/App.h"

namespace game::testing {

/// A fresh profile at `level` and fresh services for one test.
struct FreshProfile {
  explicit FreshProfile(int level) {
    engine::Time::Reset();
    engine::Random::InitState(11);
    engine::Input::Reset();
    engine::Input::SetScreenSize(1280, 720);
    engine::Services::Reset();
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    UserData::ClearEvents();
    MatchProgressFeed::Clear();
    App::ClearLocks();
    EXPECT_TRUE(EnsureGameContent());
    GameData::RunProfileSteps();
    UserData::SetCurrentLevel(level);
    // Today's daily reward was taken already, so the scene opens on the menu.
    DailyReward::SetDailyRewardDay(GameClock::Today());
  }
  ~FreshProfile() {
    engine::Time::Reset();
    engine::Input::Reset();
  }
};

/// The gameplay scene built and run to its menu (or, with {"tutorial": true} on a profile that
/// has not played it, into the tutorial).
struct MatchScene {
  explicit MatchScene(int level = 1, const engine::Json& options = engine::Json::object()) : fresh(level) {
    BuildGameplayScene(scene, options);
    Frames(2);
    driver = std::make_unique<MatchDriver>(scene, [this](int n) { Frames(n); });
  }

  FreshProfile fresh;
  engine::Scene scene{"Menu"};
  std::unique_ptr<MatchDriver> driver;

  GameController& game() { return *GameController::gInstance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
  /// From the menu through the weapon choice to the fight.
  bool StartFight() {
    if (!driver->Tap("MenuUI", "Group/Content/Play")) return false;
    if (!driver->WaitFor(MatchPhase::ChooseWeapon, 8)) return false;
    driver->Run(0.6f);
    if (!driver->Tap("ChooseWeaponPregameUI", "Group/Content/Fight")) return false;
    return driver->WaitFor(MatchPhase::Fight, 5);
  }
  /// An enemy a little beside the player.
  SpiderController* Enemy(float dx) {
    engine::Vector2 at = game().player ? game().player->GetPosition() : engine::Vector2{};
    return game().SpawnEnemy(at + engine::Vector2{dx, 10}, true);
  }
};

}  // namespace game::testing
