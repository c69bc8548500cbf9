/*
 * Drives the static Input class with injected input and raw SDL events, then reads keys, pointers,
 * the mouse and gamepads back. Injected input stays out of sight until a frame begins, so tests
 * inject first and look inside Frame, while an event passed to HandleEvent within a frame takes
 * effect at once. Press and release edges belong to a single frame, whereas held state carries
 * over to the next. Because the state is shared by the whole program, the fixture resets it around
 * each test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Time::Reset();
  }
  void TearDown() override { Input::Reset(); }
  // One frame as the runtime runs it; `check` looks at the state inside the frame.
  template <class F>
  void Frame(F check) {
    // The check has to sit between these two calls: queued input shows up only after BeginFrame,
    // and an edge no longer reads as true once its frame is over.
    Input::BeginFrame();
    check();
    Input::EndFrame();
  }
};

TEST_F(InputTest, KeyEdgesLastOneFrameWhileHeldLasts) {
  Input::PressKey(Key::J);
  EXPECT_FALSE(Input::GetKey(Key::J)) << "injected input waits for the next frame";
  Frame([] {
    EXPECT_TRUE(Input::GetKeyDown(Key::J));
    EXPECT_TRUE(Input::GetKey(Key::J));
    EXPECT_TRUE(Input::anyKeyDown());
  });
  Frame([] {
    EXPECT_FALSE(Input::GetKeyDown(Key::J));
    // A raw SDL scancode and the Key constant must reach the same key state.
    EXPECT_TRUE(Input::GetKey(SDL_SCANCODE_J));
  });
  Input::ReleaseKey(Key::J);
  Frame([] {
    EXPECT_TRUE(Input::GetKeyUp(Key::J));
    EXPECT_FALSE(Input::GetKey(Key::J));
  });
  Frame([] { EXPECT_FALSE(Input::GetKeyUp(Key::J)); });
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothEdges) {
  // Both events wait for the same frame, so a tap shorter than a frame still shows its two edges
  // although the key ends up not held.
  Input::PressKey(Key::Space);
  Input::ReleaseKey(Key::Space);
  Frame([] {
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
  });
}

TEST_F(InputTest, KeyRepeatMakesNoNewPress) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_A;
  Frame([&] { Input::HandleEvent(e); });
  // SDL marks the auto-repeat of a held key this way. The real press was used up in the frame
  // before, so a GetKeyDown here could come only from the repeat.
  e.key.repeat = 1;
  Frame([&] {
    Input::HandleEvent(e);
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
  });
}

TEST_F(InputTest, FocusLossReleasesHeldKeysAndPointers) {
  Input::PressKey(Key::D);
  Input::InjectFingerDown(7, {100, 100});
  Frame([] {});
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The finger went down in the previous frame, so the one pointer event expected here is the Up
  // that the focus loss makes itself.
  Frame([&] {
    Input::HandleEvent(e);
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    EXPECT_TRUE(Input::pointers().empty());
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].phase, PointerPhase::Up);
  });
}

TEST_F(InputTest, FingersGetSmallIdsAndMoveIndependently) {
  Input::SetScreenSize(1280, 720);
  // SDL finger ids can be any number; pointers are numbered from 0 in the order the fingers land,
  // so 1001 becomes 0 and 1002 becomes 1.
  Input::InjectFingerDown(1001, {200, 500});
  Input::InjectFingerDown(1002, {1100, 600});
  Frame([] {
    auto ps = Input::pointers();
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[0].id, 0);
    EXPECT_EQ(ps[1].id, 1);
    EXPECT_NEAR(ps[1].position.x, 1100, 0.01);
    EXPECT_NEAR(ps[1].position.y, 600, 0.01);
  });
  Input::InjectFingerMove(1001, {260, 480});
  Input::InjectFingerUp(1002, {1100, 600});
  Frame([] {
    const Pointer* p0 = Input::FindPointer(0);
    ASSERT_NE(p0, nullptr);
    // The delta runs from the last frame's place: 260 - 200 = 60 and 480 - 500 = -20.
    EXPECT_NEAR(p0->delta.x, 60, 0.01);
    EXPECT_NEAR(p0->delta.y, -20, 0.01);
    EXPECT_EQ(Input::FindPointer(1), nullptr);
    // The lifted finger is gone from the pointers, yet its last place can still be read.
    EXPECT_NEAR(Input::lastTouchPosition().x, 1100, 0.01);
  });
  // A new finger takes the freed id 1.
  Input::InjectFingerDown(1003, {900, 100});
  Frame([] { EXPECT_NE(Input::FindPointer(1), nullptr); });
}

TEST_F(InputTest, TouchCopiesOfMouseAndMouseCopiesOfTouchCountOnce) {
  SDL_Event touchAsMouse{};
  touchAsMouse.type = SDL_MOUSEBUTTONDOWN;
  // SDL tags a mouse event made from a touch with this id, and a touch made from the mouse with
  // SDL_MOUSE_TOUCHID. Counting either would give one finger two pointers.
  touchAsMouse.button.which = SDL_TOUCH_MOUSEID;
  touchAsMouse.button.button = SDL_BUTTON_LEFT;
  SDL_Event mouseAsTouch{};
  mouseAsTouch.type = SDL_FINGERDOWN;
  mouseAsTouch.tfinger.touchId = SDL_MOUSE_TOUCHID;
  Input::InjectFingerDown(1, {10, 10});
  Frame([&] {
    Input::HandleEvent(touchAsMouse);
    Input::HandleEvent(mouseAsTouch);
    EXPECT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointerEvents().size(), 1u);
  });
}

TEST_F(InputTest, MouseHoverMovesArePointerMessagesWithoutPress) {
  Input::InjectMouseMove({30, 40});
  Input::InjectMouseButton(true, {31, 41});
  Frame([] {
    auto& ev = Input::pointerEvents();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].phase, PointerPhase::Move);
    EXPECT_EQ(ev[1].phase, PointerPhase::Down);
    EXPECT_EQ(ev[1].id, PointerTracker::kMouseId);
    // The press carries its own position, which replaces the one of the move before it.
    EXPECT_EQ(Input::mousePosition(), Vector2(31, 41));
    EXPECT_TRUE(Input::GetMouseButtonDown());
  });
  Frame([] {
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonDown());
  });
  Input::InjectMouseButton(false, {31, 41});
  Frame([] {
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
  });
  Frame([] { EXPECT_TRUE(Input::pointerEvents().empty()); });
}

TEST_F(InputTest, GamepadHotPlugButtonsSticksAndTriggers) {
  int pad = Input::InjectGamepadAdded();
  Input::InjectGamepadButton(pad, GamepadButton::A, true);
  Input::InjectGamepadAxis(pad, GamepadAxis::LeftX, 0.1f);  // inside the dead zone
  Input::InjectGamepadAxis(pad, GamepadAxis::RightTrigger, 1.0f);
  Frame([] {
    EXPECT_EQ(Input::gamepadCount(), 1);
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
    EXPECT_EQ(Input::GetStick(GamepadStick::Left), Vector2());
    EXPECT_NEAR(Input::GetTrigger(GamepadTrigger::Right), 1.0f, 1e-3);
  });
  Input::InjectGamepadAxis(pad, GamepadAxis::LeftY, -1.0f);  // pushed away: SDL's y is down
  Input::InjectGamepadAxis(pad, GamepadAxis::LeftX, 0.0f);
  Frame([] {
    EXPECT_FALSE(Input::GetButtonDown(GamepadButton::A));
    EXPECT_TRUE(Input::GetButton(GamepadButton::A));
    Vector2 s = Input::GetStick(GamepadStick::Left);
    EXPECT_NEAR(s.x, 0.0f, 1e-3);
    EXPECT_NEAR(s.y, 1.0f, 1e-3);
  });
  // A is still held when the pad goes, so it must read as up without a release event.
  Input::InjectGamepadRemoved(pad);
  Frame([] {
    EXPECT_EQ(Input::gamepadCount(), 0);
    EXPECT_FALSE(Input::GetButton(GamepadButton::A));
  });
}

TEST(GamepadDeadZone, RescalesOutsideAndZeroesInside) {
  struct Case {
    Vector2 raw;
    float expectedLength;
  };
  // With a dead zone of 0.2, a length of 0.6 becomes (0.6 - 0.2) / (1 - 0.2) = 0.5. The corner
  // (0.8, 0.8) is about 1.13 long and is cut to 1.
  for (Case c : {Case{{0.15f, 0.0f}, 0.0f}, Case{{0.6f, 0.0f}, 0.5f}, Case{{0.0f, 1.0f}, 1.0f},
                 Case{{0.8f, 0.8f}, 1.0f}}) {
    Vector2 v = Gamepad::ApplyDeadZone(c.raw, 0.2f);
    EXPECT_NEAR(v.magnitude(), c.expectedLength, 1e-4) << c.raw.x << "," << c.raw.y;
    // A zero vector has no direction to compare.
    if (c.expectedLength > 0) {
      EXPECT_NEAR(Vector2::Angle(v, c.raw), 0.0f, 1e-2);
    }
  }
}

TEST_F(InputTest, TickSceneRunsTheFrameBetweenBeginAndEnd) {
  Scene scene;
  struct Probe : Component {
    bool sawPress = false;
    // The edge is gone by the time the test looks, so the probe has to remember having seen it.
    void Update() override { sawPress |= Input::GetKeyDown(Key::K); }
  };
  auto* probe = scene.CreateGameObject("probe")->AddComponent<Probe>();
  Input::PressKey(Key::K);
  Input::TickScene(scene, 1.0f / 60.0f);
  EXPECT_TRUE(probe->sawPress);
  EXPECT_FALSE(Input::GetKeyDown(Key::K));
}

}  // namespace
