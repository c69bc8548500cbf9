/*
 * Starts the game the way a player does, from the scene named Start, and follows it either through
 * loading to the menu or to the message shown when content is broken. Scenes go through the
 * SceneManager singleton, and each frame needs two calls: TickScene runs the current scene, then
 * AdvanceLoads moves the pending load on. The catalogue, content root and current scene outlive a
 * test, so both tests prepare them first and empty the manager at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/match/TutorialController.h"
#include "game/progression/DailyRewardUI.h"
#include "game/scenarios/MatchScenes.h"
#include "game/screens/App.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"

namespace game {
namespace {

TEST(StartScene, LoadsTheCatalogueThenTheGameplaySceneBehindTheLoadingBar) {
  engine::Time::Reset();
  engine::Input::Reset();
  engine::Services::Reset();
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  UserData::ClearEvents();
  // Empties the catalogue, so that finding it loaded below proves that the start scene did it.
  GameData::Clear();
  // Registration has to come first, because LoadScene finds the scene by its name.
  RegisterMatchScenes();
  // The tutorial has been played (a first start plays it: TutorialTest).
  TutorialController::SetPlayTutorial(true);
  auto& scenes = engine::SceneManager::Instance();
  ASSERT_TRUE(scenes.LoadScene("Start"));
  EXPECT_TRUE(GameData::IsLoaded()) << "the catalogue loads with the start scene";
  ASSERT_TRUE(LoadUIAsync::gInstance());
  EXPECT_TRUE(LoadUIAsync::gInstance()->IsShow);

  float sawProgress = 0.0f;
  int frames = 0;
  // 600 frames, or 10 s, is the limit, so a load that never finishes fails the check below and
  // does not hang. The loading screen is looked up anew each frame because it can vanish with its
  // scene.
  while (scenes.current().name() != "Menu" && frames < 600) {
    if (LoadUIAsync* loading = LoadUIAsync::gInstance())
      sawProgress = std::max(sawProgress, loading->progress());
    engine::Input::TickScene(scenes.current(), 1.0f / 60.0f);
    scenes.AdvanceLoads();
    ++frames;
  }
  ASSERT_EQ(scenes.current().name(), "Menu");
  // 1.2 s at 60 frames a second is 72 frames.
  EXPECT_GE(frames, 72) << "one second before the load starts, and 0.2 s more";
  EXPECT_GT(sawProgress, 0.0f);
  for (int i = 0; i < 3; ++i) engine::Input::TickScene(scenes.current(), 1.0f / 60.0f);
  // A new day greets the player with the daily reward; its claim leads on to the menu.
  ASSERT_TRUE(DailyRewardUI::gInstance());
  EXPECT_TRUE(DailyRewardUI::gInstance()->IsShow);
  App::ClearLocks();
  DailyRewardUI::gInstance()->ClickClaim();
  for (int i = 0; i < 30; ++i) engine::Input::TickScene(scenes.current(), 1.0f / 60.0f);
  ASSERT_TRUE(MenuUI::gInstance());
  EXPECT_TRUE(MenuUI::gInstance()->IsShow);
  scenes.ResetToEmpty();
  engine::Input::Reset();
}

TEST(StartScene, ContentThatDoesNotLoadIsShownAndTheGameStaysPut) {
  namespace fs = std::filesystem;
  engine::Time::Reset();
  engine::Input::Reset();
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  const std::string good = engine::Content::Root();
  fs::path bad = fs::temp_directory_path() / "silkstrike-bad-content";
  // The directory name is fixed, so a copy left by an interrupted run is removed before the new
  // one is made.
  fs::remove_all(bad);
  fs::copy(good, bad, fs::copy_options::recursive);
  { std::ofstream(bad / "outfits.json") << "{\"hats\": ["; }
  engine::Content::SetRoot(bad.string());
  GameData::Clear();
  RegisterMatchScenes();
  auto& scenes = engine::SceneManager::Instance();
  ASSERT_TRUE(scenes.LoadScene("Start"));
  // 150 frames are 2.5 s, about twice the 72 that a good start needs at least, so a wrong move to
  // the menu would have time to show.
  for (int i = 0; i < 150; ++i) {
    engine::Input::TickScene(scenes.current(), 1.0f / 60.0f);
    scenes.AdvanceLoads();
  }
  EXPECT_EQ(scenes.current().name(), "Start");
  ASSERT_TRUE(LoadUIAsync::gInstance());
  EXPECT_NE(LoadUIAsync::gInstance()->lblText->text.find("outfits.json"), std::string::npos);
  // The scene goes first, then the root returns to the good content and the catalogue is emptied,
  // so the next test loads afresh. The broken copy is deleted once nothing points to it.
  scenes.ResetToEmpty();
  engine::Content::SetRoot(good);
  GameData::Clear();
  fs::remove_all(bad);
}

}  // namespace
}  // namespace game
