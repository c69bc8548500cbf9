/*
 * Registers small scenes by name and loads them through the SceneManager singleton. The first test
 * runs its own frame loop: Tick between the two SetInFrame calls, then AdvanceLoads, where the
 * swap to the new scene can happen. The second records which launch options a scene's builder
 * receives. Both end with Shutdown because the manager outlives a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/SceneManager.h"

using namespace engine;

namespace {
// Starts the load from inside a running frame of scene A and samples its progress on later
// updates.
struct Loader : Component {
  std::shared_ptr<AsyncOperation> op;
  std::vector<float> progress;
  void Start() override { op = SceneManager::Instance().LoadSceneAsync("B"); }
  void Update() override {
    if (op) progress.push_back(op->progress);
  }
};
}  // namespace

TEST(SceneManagerTest, BackgroundLoadReportsProgressThenSwapsBetweenFrames) {
  Time::Reset();
  // Points into scene A's loader, so it is read only before AdvanceLoads, which may replace that
  // scene.
  std::vector<float>* seen = nullptr;
  Registry::RegisterScene("A", [&](Scene& s, const LaunchOptions&) {
    seen = &s.CreateGameObject("loader")->AddComponent<Loader>()->progress;
  });
  Registry::RegisterScene("B", [](Scene& s, const LaunchOptions& o) {
    s.CreateGameObject(o.value("label", std::string("b-root")));
  });
  SceneManager& sm = SceneManager::Instance();
  ASSERT_TRUE(sm.LoadScene("A"));
  std::shared_ptr<AsyncOperation> op;
  // The limit of 30 frames ends the test if the load never finishes.
  for (int i = 0; i < 30 && sm.current().name() == "A"; ++i) {
    sm.SetInFrame(true);
    sm.current().Tick(1.0f / 60);
    sm.SetInFrame(false);
    // Sharing ownership keeps the operation readable after its loader is gone.
    if (auto* l = sm.current().FindObjectOfType<Loader>()) op = l->op;
    ASSERT_NE(seen, nullptr);
    ASSERT_FALSE(seen->empty());
    EXPECT_TRUE(std::is_sorted(seen->begin(), seen->end()));
    EXPECT_LT(seen->back(), 1.0f);  // never complete while the old scene still runs
    sm.AdvanceLoads();
  }
  EXPECT_EQ(sm.current().name(), "B");
  ASSERT_TRUE(op);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(sm.current().Find("b-root"), nullptr);
  EXPECT_FALSE(sm.LoadScene("no-such-scene"));
  sm.Shutdown();
}

TEST(SceneManagerTest, TheProgramsOptionsReachEveryLaterSceneUnderTheLoadsOwn) {
  std::vector<std::string> seen;
  Registry::RegisterScene("Opts", [&](Scene&, const LaunchOptions& o) {
    seen.push_back(o.value("autoplay", false) ? "autoplay" : "-");
    seen.push_back(o.value("label", std::string("none")));
  });
  SceneManager& sm = SceneManager::Instance();
  sm.SetLaunchOptions({{"autoplay", true}, {"label", "program"}});
  ASSERT_TRUE(sm.LoadScene("Opts"));
  // The load's own label wins, while autoplay still comes from the program.
  ASSERT_TRUE(sm.LoadScene("Opts", {{"label", "load"}}));
  sm.SetLaunchOptions(Json::object());
  ASSERT_TRUE(sm.LoadScene("Opts"));
  EXPECT_EQ(seen, (std::vector<std::string>{"autoplay", "program", "autoplay", "load", "-", "none"}));
  sm.Shutdown();
}
