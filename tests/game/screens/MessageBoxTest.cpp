/*
 * Tests the message boxes from opening to removal in a small scene without a match. BoxScene
 * builds the box service and the application object, and Run ticks the scene in whole frames so
 * that the hide animation and the delayed removal play out. A click goes through stages: its
 * action runs at once, the hide action follows after the animation, and the box object disappears
 * 2 s after the click. Clicks are made by calling the box's handlers directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/screens/App.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"

namespace game {
namespace {

constexpr float kBoxFrame = 1.0f / 60.0f;

// A UI root with the message-box service and the application object (delayed layouts).
struct BoxScene {
  engine::Scene scene{"Boxes"};
  MessageBoxManager* manager = nullptr;

  // Time, input and the application's locks are static, so they are reset before anything is
  // built; a time scale or lock left by an earlier test would otherwise carry over.
  BoxScene() {
    engine::Time::Reset();
    engine::Input::Reset();
    App::ClearLocks();
    engine::Scene::BuildScope build(scene);
    scene.CreateGameObject("App")->AddComponent<App>();
    engine::GameObject* ui = &engine::UIFactory::Root(scene)->gameObject();
    manager = engine::UIFactory::Object(ui, "MessageBoxManager")->AddComponent<MessageBoxManager>();
  }
  ~BoxScene() { App::ClearLocks(); }
  // Turns seconds into a whole number of frames, rounding to the nearest. Without the added half,
  // a quotient just under a whole number would lose a frame; 0.3 s gives 18.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kBoxFrame + 0.5f); ++i) scene.Tick(kBoxFrame);
  }
};

TEST(MessageBox, EveryNewBoxDrawsAboveThePreviousOnes) {
  BoxScene s;
  std::vector<int> depths;
  for (int i = 0; i < 3; ++i) depths.push_back(s.manager->ShowMessage(MessageBoxConfig())->_panel->depth);
  EXPECT_EQ(depths, (std::vector<int>{9999, 10000, 10001}));
  EXPECT_EQ(s.manager->OpenBoxes().size(), 3u);
}

TEST(MessageBox, EmptyTextsShowTheDefaultsAndCancelOnlyWhenAsked) {
  BoxScene s;
  MessageBoxUI* plain = s.manager->ShowMessage(MessageBoxConfig());
  EXPECT_EQ(plain->lblTextField->text, "####");
  EXPECT_EQ(plain->lblButtonOk->text, "Ok");
  EXPECT_FALSE(plain->btnCancel->activeSelf());
  MessageBoxUI* ask = s.manager->ShowMessage(MessageBoxConfig().SetText("Buy?").SetCancelButton(true));
  EXPECT_EQ(ask->lblTextField->text, "Buy?");
  EXPECT_EQ(ask->lblButtonCancel->text, "Cancel");
  EXPECT_TRUE(ask->btnCancel->activeSelf());
  // The buttons are placed by a delayed layout, so some frames must pass before their positions
  // can be compared.
  s.Run(0.1f);
  EXPECT_NE(ask->btnCancel->transform().localPosition().x, ask->btnOk->transform().localPosition().x)
      << "the two buttons stand side by side";
}

TEST(MessageBox, OkActionRunsOnceAtTheClickAndTheHideActionAfterTheAnimation) {
  BoxScene s;
  int ok = 0, okHide = 0, cancel = 0;
  MessageBoxUI* box = s.manager->ShowMessage(MessageBoxConfig()
                                                 .SetCancelButton(true)
                                                 .SetOkAction([&](const std::string& v) {
                                                   EXPECT_EQ(v, "");
                                                   ok++;
                                                 })
                                                 .SetOkActionHide([&](const std::string&) { okHide++; })
                                                 .SetCancelAction([&](const std::string&) { cancel++; }));
  // The reference turns empty when the box is destroyed, which a plain pointer could not show.
  engine::Ref<MessageBoxUI> ref(box);
  s.Run(0.3f);
  box->ClickOk();
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(okHide, 0) << "the hide action waits for the end of the hide animation";
  s.Run(0.6f);  // past the shared button lock, still before the box is removed
  ASSERT_TRUE(ref);
  // The shared button lock has run out by now, so the box itself must remember that it was
  // answered. OK and Cancel are both tried, because either could start a second action.
  box->ClickOk();
  box->ClickCancel();
  EXPECT_EQ(ok, 1) << "a second OK on a closing box must not run the action again (a double buy)";
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(okHide, 1);
  s.Run(1.5f);
  EXPECT_FALSE(ref) << "the box is removed 2 s after its click";
}

TEST(MessageBox, BoxesWithoutActionsCloseCleanly) {
  BoxScene s;
  MessageBoxUI* a = s.manager->ShowMessage(MessageBoxConfig().SetCancelButton(true));
  MessageBoxUI* b = s.manager->ShowMessage(MessageBoxConfig());
  a->ClickCancel();
  b->ClickOk();
  EXPECT_TRUE(a->clickCancel && !a->clickOk);
  EXPECT_TRUE(b->clickOk);
  // A clicked box leaves the list of open ones at once, although its object lives on until it is
  // removed.
  EXPECT_TRUE(s.manager->OpenBoxes().empty());
  // Runs past the 2 s removal, so that hiding and removal are also passed through with no actions
  // set.
  s.Run(2.2f);
}

TEST(MessageBox, ClosesWhileTheGameIsPaused) {
  BoxScene s;
  // With game time stopped, the hide animation and the removal can finish only if they run on
  // unscaled time. The scale is static, so it is put back at the end.
  engine::Time::SetTimeScale(0.0f);
  int okHide = 0;
  engine::Ref<MessageBoxUI> box(
      s.manager->ShowMessage(MessageBoxConfig().SetOkActionHide([&](const std::string&) { okHide++; })));
  s.Run(0.3f);
  box->ClickOk();
  s.Run(2.2f);
  EXPECT_EQ(okHide, 1);
  EXPECT_FALSE(box);
  engine::Time::SetTimeScale(1.0f);
}

TEST(MessageBox, BackIsCancelWhenOfferedAndOkOtherwise) {
  BoxScene s;
  int ok = 0, cancel = 0;
  // Makes an action that adds to the given counter. It keeps a reference, so the counters are
  // declared after the scene but used only within this test's clicks.
  auto count = [&](int& n) { return [&n](const std::string&) { n++; }; };
  s.manager->ShowMessage(MessageBoxConfig().SetOkAction(count(ok)))->ClickBack();
  s.manager
      ->ShowMessage(
          MessageBoxConfig().SetCancelButton(true).SetOkAction(count(ok)).SetCancelAction(count(cancel)))
      ->ClickBack();
  // The first box has no Cancel, so back counts as OK; the second offers one, so back cancels and
  // the OK count stays at 1.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 1);
}

TEST(MessageBox, ShowWithoutAServiceLogsAndShowsNothing) {
  engine::Scene scene{"Bare"};
  // The capture must be in place before the call, since the text of a box that cannot be shown
  // goes to the log.
  engine::Log::Capture log;
  EXPECT_EQ(MessageBoxManager::Show(MessageBoxConfig().SetText("Hello")), nullptr);
  EXPECT_TRUE(log.Contains("Hello"));
}

}  // namespace
}  // namespace game
