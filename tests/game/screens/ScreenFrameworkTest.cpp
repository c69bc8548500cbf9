/*
 * Exercises the screen base class, the tween manager behind its animations, click debouncing and
 * the time-scale settings on a small scene that is stepped by hand. ScreenScene builds a root
 * holding a TestScreen, a child group that showing and hiding switch on and off, and, for a
 * positive duration, one tween manager per direction. A test calls the screen, then Run ticks the
 * scene at 60 frames a second so that animations and click locks can progress. The clock is
 * static, so ScreenScene resets it before it builds anything.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "game/screens/App.h"
#include "game/screens/GameSettings.h"
#include "game/screens/GameUI.h"
#include "game/screens/TweenManager.h"

namespace game {
namespace {

class TestScreen : public GameUI<TestScreen> {
 public:
  int showDone = 0;
  int hideDone = 0;
  // The base handler runs first, so its own end-of-show work still happens. The counter then tells
  // a show that finished from one that was interrupted, which IsShow cannot do because it flips as
  // soon as SShow is called.
  void OnShowDone() override {
    GameUI<TestScreen>::OnShowDone();
    showDone++;
  }
  void OnHideDone() override {
    GameUI<TestScreen>::OnHideDone();
    hideDone++;
  }
};

constexpr float kFrame = 1.0f / 60.0f;

struct ScreenScene {
  engine::Scene scene{"Screens"};
  TestScreen* screen = nullptr;
  engine::GameObject* group = nullptr;

  // A screen whose show and hide animations last `seconds` (none when 0).
  explicit ScreenScene(float seconds) {
    // Some tests leave the time scale at 0, and the clock outlives their scene. Without this reset
    // the next test would start paused.
    engine::Time::Reset();
    // The scope stays open until the constructor returns, so the group and the managers assigned
    // after AddComponent are in place while the scene is still being built.
    engine::Scene::BuildScope build(scene);
    engine::GameObject* root = scene.CreateGameObject("TestScreen");
    group = scene.CreateGameObject("Group", root);
    screen = root->AddComponent<TestScreen>();
    screen->_group = group;
    if (seconds > 0) {
      screen->_tweenManagerSHOW = Manager(root, "Show", 1.0f, seconds);
      screen->_tweenManagerHIDE = Manager(root, "Hide", 2.0f, seconds);
    }
  }
  // The tween goes under the group and its manager under the root, so the manager stays outside
  // the object that hiding switches off. Both managers search the same group, and only the number,
  // 1 for show and 2 for hide, keeps their tweens apart.
  TweenManager* Manager(engine::GameObject* root, const std::string& name, float tweenGroup, float seconds) {
    auto* target = scene.CreateGameObject(name, group);
    auto* tween = target->AddComponent<engine::TweenAlpha>();
    tween->tweenGroup = static_cast<int>(tweenGroup);
    tween->duration = seconds;
    // Disabled so that the fade waits for the manager instead of running on its own.
    tween->SetEnabled(false);
    auto* m = scene.CreateGameObject(name + "Manager", root)->AddComponent<TweenManager>();
    m->_tweenTargets = group;
    m->tweenGroup = tweenGroup;
    return m;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.4 s gives 24 ticks. Plain truncation could lose
    // one when the division lands just under a whole number.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) scene.Tick(kFrame);
  }
};

TEST(Singleton, SecondInstanceIsDestroyedAndFirstKeepsWorking) {
  ScreenScene s(0);
  // The copy must be gone without a single tick. The pointer is not used afterwards, because its
  // object has already been removed from the scene.
  auto* second = s.scene.CreateGameObject("Copy")->AddComponent<TestScreen>();
  EXPECT_TRUE(s.scene.Find("Copy") == nullptr);
  EXPECT_EQ(TestScreen::gInstance(), s.screen);
  (void)second;
  s.screen->SShow();
  EXPECT_TRUE(s.group->activeSelf());
}

TEST(Singleton, InstanceIsGoneWithItsScene) {
  {
    // The inner block ends the scene's life before the last check. An instance pointer left behind
    // would dangle into the next test.
    ScreenScene s(0);
    EXPECT_NE(TestScreen::gInstance(), nullptr);
  }
  EXPECT_EQ(TestScreen::gInstance(), nullptr);
}

TEST(GameUI, StartsHiddenAndShowsAndHidesWithoutAnimation) {
  ScreenScene s(0);
  EXPECT_FALSE(s.screen->IsShow);
  EXPECT_FALSE(s.group->activeSelf());
  s.screen->SShow();
  EXPECT_TRUE(s.screen->IsShow);
  EXPECT_TRUE(s.group->activeSelf());
  s.screen->HHide();
  EXPECT_FALSE(s.screen->IsShow);
  EXPECT_FALSE(s.group->activeSelf());
}

TEST(GameUI, ShowWhileAnimatingDoesNothingAndHideInterruptsIt) {
  ScreenScene s(0.4f);
  s.screen->SShow();
  EXPECT_TRUE(s.screen->IsShow);
  s.Run(0.1f);
  s.screen->SShow();  // still animating: ignored
  s.screen->HHide();  // stops the show animation and plays the hide one
  EXPECT_FALSE(s.screen->IsShow);
  EXPECT_TRUE(s.group->activeSelf()) << "the group stays on until the hide animation ends";
  // The hide lasts 0.4 s, so 0.6 s covers it and would also give the interrupted show time to
  // report if it were still running.
  s.Run(0.6f);
  EXPECT_EQ(s.screen->showDone, 0) << "the interrupted show never finishes";
  EXPECT_EQ(s.screen->hideDone, 1);
  EXPECT_FALSE(s.group->activeSelf());
}

TEST(GameUI, AnimationsFinishInRealTimeWhilePaused) {
  ScreenScene s(0.3f);
  // With the scale at 0 game time stands still, so the 0.3 s show can finish only if it runs on
  // unscaled time.
  engine::Time::SetTimeScale(0.0f);
  s.screen->SShow();
  s.Run(0.4f);
  EXPECT_EQ(s.screen->showDone, 1);
}

TEST(GameUI, CanClickAcceptsOnceEveryHalfSecondOfRealTime) {
  ScreenScene s(0);
  engine::Time::SetTimeScale(0.0f);
  EXPECT_TRUE(s.screen->CanClick());
  s.Run(0.3f);
  // Clicks come at 0, 0.3 and 0.6 s. The refused one must not restart the lock, or the last, only
  // 0.3 s after it, would be refused too.
  EXPECT_FALSE(s.screen->CanClick());
  s.Run(0.3f);
  EXPECT_TRUE(s.screen->CanClick());
}

TEST(App, ButtonDebounceIsPerButton) {
  ScreenScene s(0);
  // The locks are static, so they are cleared at both ends to keep them from leaking between
  // tests.
  App::ClearLocks();
  auto* a = s.scene.CreateGameObject("A");
  auto* b = s.scene.CreateGameObject("B");
  EXPECT_TRUE(App::CanClick(a));
  s.Run(0.15f);
  EXPECT_TRUE(App::CanClick(b)) << "another button in between is accepted";
  s.Run(0.15f);
  EXPECT_FALSE(App::CanClick(a)) << "0.3 s later the same button is ignored";
  s.Run(0.25f);
  // 0.55 s after the accepted click but only 0.25 s after the refused one, so a refusal does not
  // extend the lock.
  EXPECT_TRUE(App::CanClick(a));
  App::ClearLocks();
}

TEST(TweenManager, PlayTimeIsTheLongestDelayPlusDuration) {
  ScreenScene s(0.4f);
  auto* extra = s.scene.CreateGameObject("Extra", s.group)->AddComponent<engine::TweenAlpha>();
  extra->tweenGroup = 1;
  extra->delay = 0.3f;
  extra->duration = 0.5f;
  // Collects again because the extra tween was added after the scene was set up. Group 1 now holds
  // 0 + 0.4 s and 0.3 + 0.5 s, and the longer sum, 0.8 s, is the play time.
  s.screen->_tweenManagerSHOW->CollectTweeners();
  EXPECT_FLOAT_EQ(s.screen->_tweenManagerSHOW->PlayTime(), 0.8f);
  bool done = false;
  // The manager is played directly, without SShow, so the test has to switch the group on itself.
  s.group->SetActive(true);
  s.screen->_tweenManagerSHOW->Play([&] { done = true; });
  s.Run(0.7f);
  EXPECT_FALSE(done);
  s.Run(0.15f);
  EXPECT_TRUE(done);
}

TEST(GameSettings, SlowTimeAndRestoreSetScaleAndPhysicsStep) {
  ScreenScene s(0);
  auto* settings = s.scene.CreateGameObject("Settings")->AddComponent<GameSettings>();
  settings->SlowTime();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  // The physics step shrinks with the scale: 0.1 / 60 = 0.0016667.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.0016666667f);
  settings->PauseGame();
  EXPECT_TRUE(settings->GamePaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // Called without an instance, yet it must also clear the paused state that the settings object
  // reports.
  GameSettings::RestoreNormalTime();
  EXPECT_FALSE(settings->GamePaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.016666668f);
}

}  // namespace
}  // namespace game
