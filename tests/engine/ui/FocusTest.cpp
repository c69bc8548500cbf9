/*
 * Checks keyboard and gamepad focus among buttons, driving it through injected input and reading
 * the result from the UI system's navigator. Input takes effect when a frame runs, so each test
 * alternates injecting and calling ui.Frame(). The fixture lays out five slightly misaligned
 * buttons and runs one frame before the test body starts.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

using namespace engine;
using uitest::UIScene;

namespace {

// A menu laid out as a plus: centre, left, right, up, down.
class FocusTest : public ::testing::Test {
 protected:
  UIScene ui;
  Button *centre, *left, *right, *up, *down;
  void SetUp() override {
    centre = ui.MakeButton("centre", {0, 0});
    left = ui.MakeButton("left", {-400, 30});
    right = ui.MakeButton("right", {400, -20});
    up = ui.MakeButton("up", {20, 300});
    down = ui.MakeButton("down", {0, -300});
    ui.Frame();
  }
  Button* Focused() { return ui.scene.System<UISystem>().navigator().focused(); }
  // Press and release get a frame each, so a call is one short step and not a held key. The
  // parameter type is written engine::Key because this method's name hides the enum; in Key::Right
  // the lookup before :: skips functions and still finds it.
  void Key(engine::Key k) {
    Input::PressKey(k);
    ui.Frame();
    Input::ReleaseKey(k);
    ui.Frame();
  }
};

TEST_F(FocusTest, ArrowsMoveFocusToTheNearestButtonThatWay) {
  EXPECT_EQ(Focused(), nullptr) << "no focus until a direction is pressed";
  Key(Key::Right);
  EXPECT_EQ(Focused(), centre) << "the first press picks the button nearest the centre";
  EXPECT_EQ(centre->state(), Button::State::Hover);
  Key(Key::Right);
  EXPECT_EQ(Focused(), right);
  Key(Key::Right);
  EXPECT_EQ(Focused(), right) << "nothing further right: focus stays";
  // Left goes back from right to centre, which is nearer than the left button, and Up then starts
  // from there.
  Key(Key::Left);
  Key(Key::Up);
  EXPECT_EQ(Focused(), up);
  EXPECT_EQ(centre->state(), Button::State::Normal);
}

TEST_F(FocusTest, EnterAndGamepadAPressAndClickTheFocusedButton) {
  int clicks = 0, presses = 0;
  down->onClick.Add([&] { ++clicks; });
  down->onPress.Add([&] { ++presses; });
  int pad = Input::InjectGamepadAdded();
  // With nothing focused yet, this first press only picks centre; the keyboard press below moves
  // on to down.
  Input::InjectGamepadButton(pad, GamepadButton::DpadDown, true);
  ui.Frame();
  Input::InjectGamepadButton(pad, GamepadButton::DpadDown, false);
  ui.Frame();
  Key(Key::Down);
  ASSERT_EQ(Focused(), down);
  Input::PressKey(Key::Enter);
  ui.Frame();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 0) << "the click comes with the release";
  Input::ReleaseKey(Key::Enter);
  ui.Frame();
  EXPECT_EQ(clicks, 1);
  // Both events arrive before a single frame, and the tap must still count as a click.
  Input::InjectGamepadButton(pad, GamepadButton::A, true);
  Input::InjectGamepadButton(pad, GamepadButton::A, false);
  ui.Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(FocusTest, AHigherPanelKeepsFocusToItselfAndDisabledButtonsAreSkipped) {
  auto* box = ui.Panel("box", 10);
  auto* ok = ui.MakeButton("ok", {-150, 0}, {200, 100}, &box->gameObject());
  auto* cancel = ui.MakeButton("cancel", {150, 0}, {200, 100}, &box->gameObject());
  auto* extra = ui.MakeButton("extra", {450, 0}, {200, 100}, &box->gameObject());
  extra->SetIsEnabled(false);
  ui.Frame();
  Key(Key::Right);
  EXPECT_TRUE(Focused() == ok || Focused() == cancel);
  // ok and cancel are equally far from the centre, so either may be focused first. Two more
  // presses end on cancel from both, since extra, further right, is disabled.
  Key(Key::Right);
  Key(Key::Right);
  EXPECT_EQ(Focused(), cancel);
  box->gameObject().SetActive(false);
  ui.Frame();
  EXPECT_EQ(Focused(), nullptr) << "focus on a hidden button is dropped";
}

TEST_F(FocusTest, HeldDirectionRepeatsAfterADelayInRealTime) {
  auto* far = ui.MakeButton("far", {800, -20});
  ui.Frame();
  // The first press only focuses centre, leaving right and then far as the next two steps.
  Key(Key::Right);           // centre
  Time::SetTimeScale(0.0f);  // menus work while paused
  Input::PressKey(Key::Right);
  ui.Frame();
  EXPECT_EQ(Focused(), right);
  ui.Frame(12);  // 0.2 s: still waiting
  EXPECT_EQ(Focused(), right);
  // This makes about 0.5 s of holding in total, enough for one repeat after the delay, which moves
  // the focus from right to far.
  ui.Frame(18);  // past 0.4 s
  EXPECT_EQ(Focused(), far);
  Input::ReleaseKey(Key::Right);
  ui.Frame();
}

TEST_F(FocusTest, APointerPressDropsTheFocus) {
  // Whichever way it points, a first press focuses some button, which is all this test needs.
  Key(Key::Down);
  ASSERT_NE(Focused(), nullptr);
  ui.Tap({700, 400});
  EXPECT_EQ(Focused(), nullptr);
}

}  // namespace
