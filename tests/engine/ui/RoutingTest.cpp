/*
 * Checks which control gets a press, drag, hover or click, and how a button's colour and scale
 * follow its state. The tests build a fresh UIScene, place controls in reference units, inject
 * pointer events and run frames, then compare callback counts, button states or the message log
 * kept by Recorder. Callbacks capture local counters by reference, so the counters must outlive
 * the last event sent. Exact log comparisons also pin the order of messages and prove that no
 * extra ones arrived.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

using namespace engine;
using uitest::UIScene;

namespace {

struct Clicks {
  int a = 0, b = 0;
};

// A control that records the raw messages it gets (like the game's joystick).
struct Recorder : Component, IPointerHandler {
  std::vector<std::string> log;
  Vector2 dragged;
  bool drags = true;
  void OnPress(bool d) override { log.push_back(d ? "press" : "release"); }
  void OnClick() override { log.push_back("click"); }
  void OnDragStart() override { log.push_back("dragstart"); }
  // Moves are summed instead of logged, so the expected logs do not depend on how many moves a
  // test makes.
  void OnDrag(Vector2 d) override { dragged += d; }
  void OnDragEnd() override { log.push_back("dragend"); }
  void OnHover(bool o) override { log.push_back(o ? "over" : "out"); }
  bool handlesDrag() const override { return drags; }
};

TEST(UIRouting, OverlappingButtonsGoToTheHigherDepthThenTheLaterSibling) {
  struct Case {
    int depthA, depthB;
    bool expectA;
  };
  // A covers x from -100 to 100 and B from -50 to 150, so the tap at 40 hits both and the depths
  // must decide. With equal depths the later sibling B wins; 5 against 0 gives it to A.
  for (Case c : {Case{0, 0, false}, Case{5, 0, true}, Case{0, 5, false}}) {
    UIScene ui;
    auto* a = ui.MakeButton("A", {0, 0});
    auto* b = ui.MakeButton("B", {50, 0});  // overlaps A, created later
    a->widget()->depth = c.depthA;
    b->widget()->depth = c.depthB;
    Clicks n;
    a->onClick.Add([&] { ++n.a; });
    b->onClick.Add([&] { ++n.b; });
    ui.Tap({40, 0});
    EXPECT_EQ(n.a, c.expectA ? 1 : 0) << c.depthA << "/" << c.depthB;
    EXPECT_EQ(n.b, c.expectA ? 0 : 1) << c.depthA << "/" << c.depthB;
    ui.Tap({-80, 0});  // only A is there
    EXPECT_EQ(n.a, c.expectA ? 2 : 1);
  }
}

TEST(UIRouting, PanelDepthComesBeforeWidgetDepth) {
  UIScene ui;
  auto* low = ui.Panel("low", 1);
  auto* high = ui.Panel("high", 2);
  auto* under = ui.MakeButton("under", {0, 0}, {200, 100}, &low->gameObject());
  auto* over = ui.MakeButton("over", {0, 0}, {200, 100}, &high->gameObject());
  under->widget()->depth = 100;  // high widget depth does not lift it out of its panel
  Clicks n;
  under->onClick.Add([&] { ++n.a; });
  over->onClick.Add([&] { ++n.b; });
  ui.Tap({0, 0});
  EXPECT_EQ(n.a, 0);
  EXPECT_EQ(n.b, 1);
  // Now below the other panel's depth of 1, so the same tap reaches the button that was covered
  // before.
  high->depth = 0;
  ui.Tap({0, 0});
  EXPECT_EQ(n.a, 1);
}

TEST(UIRouting, DisabledButtonSendsNothingAndLetsPressesThrough) {
  UIScene ui;
  auto* back = ui.MakeButton("back", {0, 0}, {400, 400});
  auto* front = ui.MakeButton("front", {0, 0});
  Clicks n;
  int frontPress = 0;
  back->onClick.Add([&] { ++n.a; });
  front->onClick.Add([&] { ++n.b; });
  front->onPress.Add([&] { ++frontPress; });
  front->SetIsEnabled(false);
  ui.Frame();
  EXPECT_EQ(front->state(), Button::State::Disabled);
  ui.Tap({0, 0});
  EXPECT_EQ(n.b, 0);
  EXPECT_EQ(frontPress, 0);
  // The tap that the disabled front button ignored has landed on the larger button behind it.
  EXPECT_EQ(n.a, 1);
  front->SetIsEnabled(true);
  ui.Tap({0, 0});
  EXPECT_EQ(n.b, 1);
}

TEST(UIRouting, ClickNeedsReleaseOverThePressedButtonWithoutDraggingAway) {
  UIScene ui;
  auto* b = ui.MakeButton("b", {0, 0});
  int clicks = 0, presses = 0, releases = 0;
  b->onClick.Add([&] { ++clicks; });
  b->onPress.Add([&] { ++presses; });
  b->onRelease.Add([&] { ++releases; });
  ui.Down({0, 0});
  EXPECT_EQ(b->state(), Button::State::Pressed);
  // The button that took the press still hears the release, which keeps presses and releases
  // paired, but gets no click.
  ui.Up({500, 300});  // released elsewhere
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
  ui.Down({0, 0});
  // The button reaches to x = 100, so 90 is still inside it: the distance moved cancels the click,
  // not leaving the button.
  ui.MoveTo({90, 0});  // far, then back over the button
  ui.Up({0, 0});
  EXPECT_EQ(clicks, 0) << "a drag is not a click";
  ui.Down({0, 0});
  ui.MoveTo({5, 3});  // a jitter stays a click
  ui.Up({5, 3});
  EXPECT_EQ(clicks, 1);
}

TEST(UIRouting, TwoFingersHoldTwoControlsAtOnce) {
  UIScene ui;
  auto* stickObj = ui.Sprite("joystick", {-600, -250}, {400, 400});
  stickObj->raycastTarget = true;
  auto* stick = stickObj->gameObject().AddComponent<Recorder>();
  auto* fire = ui.MakeButton("fire", {700, -300}, {200, 200});
  int fires = 0, fireReleases = 0;
  fire->onPress.Add([&] { ++fires; });
  fire->onRelease.Add([&] { ++fireReleases; });

  ui.Down({-600, -250}, 1);
  ui.Down({700, -300}, 2);
  EXPECT_EQ(fires, 1);
  ui.MoveTo({-500, -250}, 1);  // the thumb drags the joystick while the fire button is held
  ui.MoveTo({-450, -200}, 1);
  // The total is in reference units although the events are injected in screen positions: 100 + 50
  // across and 0 + 50 up, the first move included.
  EXPECT_NEAR(stick->dragged.x, 150.0f, 0.5f);
  EXPECT_NEAR(stick->dragged.y, 50.0f, 0.5f);
  EXPECT_EQ(fire->state(), Button::State::Pressed);
  ui.Up({700, -300}, 2);
  EXPECT_EQ(fireReleases, 1);
  // Lifting finger 2 must leave the joystick's log as it was, since finger 1 still holds it.
  EXPECT_EQ(stick->log, (std::vector<std::string>{"press", "dragstart"}));
  ui.Up({-450, -200}, 1);
  EXPECT_EQ(stick->log, (std::vector<std::string>{"press", "dragstart", "dragend", "release"}));
}

TEST(UIRouting, DragsOnAButtonGoToTheScrollingParentWhichAlsoHearsThePress) {
  UIScene ui;
  auto* list = ui.Object("list");
  // The recorder sits on a plain parent object with no sprite, so what it hears comes by way of
  // the button below it.
  auto* rec = list->AddComponent<Recorder>();
  auto* item = ui.MakeButton("item", {0, 0}, {200, 100}, list);
  int clicks = 0;
  item->onClick.Add([&] { ++clicks; });
  ui.Down({0, 0});
  ui.MoveTo({-60, 0});
  ui.MoveTo({-120, 0});
  ui.Up({-120, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(rec->dragged.x, -120.0f, 0.5f) << "the first drag message carries the movement so far";
  // The drag ends before the release, and no click is logged for the parent either.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"press", "dragstart", "dragend", "release"}));
}

TEST(UIRouting, MouseHoverEntersAndLeaves) {
  UIScene ui;
  auto* s = ui.Sprite("s", {0, 0}, {200, 200});
  s->raycastTarget = true;
  auto* rec = s->gameObject().AddComponent<Recorder>();
  auto* b = ui.MakeButton("b", {500, 0});
  Input::InjectMouseMove(ui.Screen({0, 0}));
  ui.Frame();
  Input::InjectMouseMove(ui.Screen({500, 0}));
  ui.Frame(6);
  // One message per change: the frames spent resting over a control add no further entries.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"over", "out"}));
  EXPECT_EQ(b->state(), Button::State::Hover);
}

TEST(UIRouting, ClippedOutContentTakesNoPresses) {
  UIScene ui;
  auto* panel = ui.Panel("view", 1);
  panel->clipping = UIClipping::Rect;
  // The clip area spans x from -200 to 200, while the outer button spans 350 to 450, so it lies
  // wholly beyond the edge.
  panel->clipSize = {400, 200};
  auto* inside = ui.MakeButton("inside", {0, 0}, {100, 100}, &panel->gameObject());
  auto* outside = ui.MakeButton("outside", {400, 0}, {100, 100}, &panel->gameObject());
  int in = 0, out = 0;
  inside->onClick.Add([&] { ++in; });
  outside->onClick.Add([&] { ++out; });
  ui.Tap({0, 0});
  ui.Tap({400, 0});
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 0);
}

TEST(UIRouting, AButtonHiddenWhileHeldReleasesItsControl) {
  UIScene ui;
  auto* fire = ui.MakeButton("fire", {0, 0});
  int releases = 0;
  fire->onRelease.Add([&] { ++releases; });
  ui.Down({0, 0});
  fire->gameObject().SetActive(false);
  // The release must come from the deactivation itself, as no frame runs in between. The later
  // finger-up must not send a second one, or a control would be let go twice.
  EXPECT_EQ(releases, 1);
  ui.Up({0, 0});
  EXPECT_EQ(releases, 1);
}

TEST(UIRouting, PressesOffTheUIAreLeftToTheGame) {
  UIScene ui;
  ui.MakeButton("b", {0, 0});
  ui.Down({0, 0}, 1);
  ui.Down({600, 300}, 2);
  auto& sys = ui.scene.System<UISystem>();
  // The argument is not the finger id used above: the presses of fingers 1 and 2 are looked up as
  // 0 and 1. Both are still down when asked.
  EXPECT_TRUE(sys.IsPointerOverUI(0));
  EXPECT_FALSE(sys.IsPointerOverUI(1));
}

}  // namespace

namespace {

TEST(UIButtonLooks, TintAndScaleEaseToEachStateInRealTime) {
  UIScene ui;
  auto* b = ui.MakeButton("b", {0, 0});
  // Unequal channels show that the tint multiplies the widget's own colour: pressed, green is 1.0
  // x 0.78 = 0.78 and red 0.5 x 0.78 = 0.39. A tint that replaced the colour would give other
  // values.
  b->widget()->color = Color(0.5f, 1.0f, 0.5f, 1.0f);
  ui.Frame();
  Time::SetTimeScale(0.0f);  // looks change while paused
  ui.Down({0, 0});
  // Ten frames are about 0.17 s of real time, by which the easing must have settled; with game
  // time stopped, an easing on scaled time would not move.
  ui.Frame(10);
  EXPECT_NEAR(b->widget()->color.g, 0.78f, 1e-3);
  EXPECT_NEAR(b->widget()->color.r, 0.39f, 1e-3);
  EXPECT_NEAR(b->transform().localScale().x, 0.94f, 1e-3);
  ui.Up({0, 0});
  ui.Frame(10);
  EXPECT_NEAR(b->widget()->color.g, 1.0f, 1e-3);
  EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-3);
  b->SetIsEnabled(false);
  ui.Frame(10);
  EXPECT_NEAR(b->widget()->color.g, 0.5f, 1e-3);
  EXPECT_NEAR(b->widget()->color.a, 0.85f, 1e-3);
}

TEST(UIButtonLooks, WithoutScaleEffectsTheButtonLeavesTheScaleToATween) {
  UIScene ui;
  auto* b = ui.MakeButton("b", {0, 0});
  // Factors of exactly 1 are what turn the scale effect off, so that another writer can own the
  // scale.
  b->hoverScale = b->pressedScale = 1.0f;
  b->transform().SetLocalScale({0, 0});  // a grow-in tween starts from nothing
  ui.Frame();
  b->transform().SetLocalScale({0.5f, 0.5f});
  // The state change starts the easing of the look; if that wrote the scale too, the 0.5 set from
  // outside would be lost.
  b->SetIsEnabled(false);
  ui.Frame(10);
  EXPECT_EQ(b->transform().localScale(), Vector2(0.5f, 0.5f));
}

}  // namespace
