/*
 * Injects touches, keys and gamepad input, or calls the controller's press and release methods
 * directly, and checks what reaches the fighter. The fixtures build the control overlay for a 1920
 * x 1080 screen. Touch helpers turn positions in the overlay's reference space into screen points,
 * inject them and run a frame, because input takes effect when the scene ticks. Results are read
 * from the joystick's event, the fighter's move direction and jump queue, its weapon hand and its
 * vacuum. Input is reached through static calls, so the tests also release the keys they press.
 */
#include <algorithm>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/fighter/ControlOverlay.h"
#include "game/fighter/InputController.h"
#include "game/fighter/JoystickMove.h"
#include "game/fighter/KeyHintCard.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/WeaponManager.h"
#include "game/fighter/WebMaker.h"
#include "tests/game/fighter/FakeWeapon.h"
#include "tests/game/fighter/FighterTestScene.h"
#include "tests/game/weapons/WeaponTestScene.h"
#include "game/weapons/SingleShotGun.h"

using namespace game;
using namespace game::testing;
using engine::Input;
using engine::Vector2;

namespace {
// `input`, `joy` and `root` point at components of the scene and are null until SetUp has built
// the overlay. `sent` gathers each vector the joystick reports from then on, so a test that counts
// reports has to clear it first.
struct OverlayFixture : FighterTest {
  InputController* input = nullptr;
  JoystickMove* joy = nullptr;
  engine::UIRoot* root = nullptr;
  std::vector<Vector2> sent;
  // The handler writes to `sent` through the captured `this`. Members are destroyed in reverse
  // order, so declaring the subscription after the vector makes it go first.
  engine::Subscription sub;

  void SetUp() override {
    Input::SetScreenSize(1920, 1080);
    input = BuildControlOverlay(scene);
    joy = input->joystickMove.get();
    root = input->GetComponent<engine::UIRoot>();
    sub = joy->OnJoyStickMove.Subscribe([this](Vector2 v) { sent.push_back(v); });
    Frames(1);
  }
  /// Brings the overlay in (it starts hidden off-screen) and waits for its slide.
  void ShowOverlay() {
    // No fighter is needed here: the joystick tests read what is sent from `sent`, not from a
    // character.
    input->EnableController(nullptr);
    Seconds(0.5f);
  }
  // Touch positions are written in the overlay's own units, with negative x left of the centre,
  // and pass through this conversion before they are injected as screen points.
  Vector2 Screen(Vector2 reference) const { return root->ReferenceToScreen(reference); }
  void Down(Vector2 ref) {
    // Down, Move and Up all use finger id 1, so a sequence of them is one continuous touch. The
    // frame after each injection lets the overlay react before the caller checks anything.
    Input::InjectFingerDown(1, Screen(ref));
    Frames(1);
  }
  void Move(Vector2 ref) {
    Input::InjectFingerMove(1, Screen(ref));
    Frames(1);
  }
  void Up(Vector2 ref) {
    Input::InjectFingerUp(1, Screen(ref));
    Frames(1);
  }
  // Goes from the ring's world position back into the root's local space, so that the result can
  // be compared directly with the reference point given to Down.
  Vector2 RingCentre() const {
    return root->transform().InverseTransformPoint(joy->parent->transform().position());
  }
};
}  // namespace

TEST_F(OverlayFixture, AHeldJoystickSendsItsDirectionEveryFrameAndOneZeroOnRelease) {
  ShowOverlay();
  const Vector2 start{-500, -250};
  Down(start);
  EXPECT_NEAR(Vector2::Distance(RingCentre(), start), 0, 1.0f);  // the base jumps under the finger
  // Both moves go along the diagonal away from the touch point, which is why x and y are expected
  // to be equal further down.
  Move(start + Vector2(30, 30));
  Move(start + Vector2(60, 60));
  // Clearing here leaves just the five frames without finger movement. Five reports from them show
  // that sending follows the frames and not the move events.
  sent.clear();
  Frames(5);  // held still
  ASSERT_EQ(sent.size(), 5u);
  for (Vector2 v : sent) {
    // The displacement (60, 60) is about 84.9 long but is sent as roughly (0.707, 0.707).
    EXPECT_NEAR(v.magnitude(), 1.0f, 1e-4f);  // any displacement is a unit direction
    EXPECT_NEAR(v.x, v.y, 1e-3f);
  }
  sent.clear();
  Up(start + Vector2(60, 60));
  Frames(3);
  // The release frame may still send the held direction before the release arrives.
  ASSERT_FALSE(sent.empty());
  // Three frames run after the release, yet the zero vector comes once and last: the release is
  // reported a single time and nothing follows it.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Vector2::zero()), 1);
  EXPECT_EQ(sent.back(), Vector2::zero());
  EXPECT_FALSE(joy->isJoystickMove);
  EXPECT_EQ(joy->child->transform().localPosition(), Vector2::zero());
}

TEST_F(OverlayFixture, TheKnobStaysOnTheRingAndTheArrowShowsOnlyAtItsEdge) {
  struct Case {
    // A reach of 3 is cut back to 1 radius and shows the arrow, 0.5 leaves the knob halfway
    // without it, and exactly 1 already counts as the edge.
    float reach;  // in radii
    bool arrow;
  } cases[] = {{3.0f, true}, {0.5f, false}, {1.0f, true}};
  ShowOverlay();
  const Vector2 start{-500, -250};
  for (const auto& k : cases) {
    Down(start);
    // The base has jumped under the finger, so this offset from the touch point is also the
    // finger's distance from the ring's centre.
    Move(start + Vector2(0, 1) * (joy->radius * k.reach));
    const float knob = joy->child->transform().localPosition().magnitude();
    EXPECT_NEAR(knob, joy->radius * std::min(k.reach, 1.0f), 2.0f) << k.reach;
    EXPECT_EQ(joy->arrow->activeSelf(), k.arrow) << k.reach;
    // Ends the touch so that the next case begins with a fresh Down and a knob that is not already
    // displaced.
    Up(start);
  }
}

TEST(JoystickMath, TouchPositionUsesWholeHalfPixels) {
  FighterTest::Settings settings;
  engine::Scene scene;
  // The odd width tells the two ways of halving apart: with a half of 540.5 the mouse at 540 would
  // read x = -0.5 instead of 0.
  Input::SetScreenSize(1081, 1080);
  auto* o = scene.CreateGameObject("joy");
  auto* j = o->AddComponent<JoystickMove>();
  Input::InjectMouseMove({540, 540});
  Input::TickScene(scene, 1.0f / 60);
  EXPECT_EQ(j->GetLocalMousePos(), Vector2(0, 0));  // 1081 / 2 = 540
  // Input is shared by the whole process, so the test resets it at its end. The check above is an
  // EXPECT, so this line is reached even when that check fails.
  Input::Reset();
}

TEST_F(OverlayFixture, ButtonsAreHonouredOnlyWhileControlIsOn) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  Seconds(1.0f);
  // No fighter has been handed over yet, so the press is dropped and not stored for later.
  input->PressJump();  // before EnableController
  EXPECT_FALSE(s->jumpQueued());
  input->EnableController(s);
  EXPECT_EQ(input->_tweenManagerSHOW.playCount(), 1);
  input->PressJump();
  EXPECT_TRUE(s->jumpQueued());
  Seconds(1.0f);
  input->DisableController();
  EXPECT_EQ(input->_tweenManagerHIDE.playCount(), 1);
  // The earlier jump has to be used up by now; otherwise the last jump check could see the old
  // press instead of the one made after DisableController.
  Seconds(2.0f);
  input->PressJump();
  EXPECT_FALSE(s->jumpQueued());
  // Losing control shuts the buttons but keeps the link to the fighter, so a direction sent
  // through the controller still moves it.
  input->OnJoystickMove({1, 0});  // movement is still forwarded
  EXPECT_TRUE(s->IsMoving());
}

TEST_F(OverlayFixture, DisableStopsMovementAndFireButLeavesJumpAndPickUp) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  Frames(2);
  // Counts presses and releases, so the test can see which calls reach the weapon in the hand.
  FakeWeapon w;
  auto* hand = s->GetComponentInChildren<WeaponManager>();
  auto* vacuum = s->GetComponentInChildren<PickUpVacuum>();
  input->EnableController(s);
  input->OnJoystickMove({1, 0});
  hand->SetEquippedWeapon(&w);
  input->PressFire();
  EXPECT_EQ(w.presses, 1);
  // The hand must be empty before the pick-up press, because with a weapon in it the press would
  // throw that weapon instead of starting the vacuum.
  hand->SetEquippedWeapon(nullptr);
  input->PressPickUp();
  ASSERT_TRUE(vacuum->tryingToVacuum());
  // The weapon goes back in so that DisableController has something to release. Its count of one
  // release then belongs to the disable alone.
  hand->SetEquippedWeapon(&w);
  input->DisableController();
  EXPECT_FALSE(s->IsMoving());
  EXPECT_EQ(w.releases, 1);
  EXPECT_TRUE(vacuum->tryingToVacuum());  // the pick-up button is not released
  // `w` is a local and dies with the test body, while the scene belongs to the fixture and lives
  // longer, so the hand has to let go of it first.
  hand->SetEquippedWeapon(nullptr);
}

TEST_F(OverlayFixture, PickUpThrowsAHeldWeaponOrRunsTheVacuumUntilRelease) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  Frames(2);
  input->EnableController(s);
  auto* hand = s->GetComponentInChildren<WeaponManager>();
  auto* vacuum = s->GetComponentInChildren<PickUpVacuum>();
  FakeWeapon w;
  hand->SetEquippedWeapon(&w);
  // The choice between throwing and vacuuming is made once, when the button goes down. Emptying
  // the hand during a press does not turn that same press into a pick-up.
  input->PressPickUp();  // throws; the hand is empty now but the vacuum stays off
  EXPECT_EQ(hand->throwCount(), 1);
  EXPECT_EQ(hand->GetEquippedWeapon(), nullptr);
  EXPECT_FALSE(vacuum->tryingToVacuum());
  input->ReleasePickUp();
  input->PressPickUp();  // pressed again with empty hands
  EXPECT_TRUE(hand->tryingToPickupWeapon);
  EXPECT_TRUE(vacuum->tryingToVacuum());
  input->ReleasePickUp();
  EXPECT_FALSE(vacuum->tryingToVacuum());
}

TEST_F(OverlayFixture, KeysAndGamepadGoThroughTheSameOperations) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  Seconds(1.0f);
  input->EnableController(s);
  Input::PressKey(engine::Key::D);
  Frames(2);
  EXPECT_EQ(s->GetMoveDirection(), Vector2(1, 0));
  Input::ReleaseKey(engine::Key::D);
  Frames(1);
  EXPECT_EQ(s->GetMoveDirection(), Vector2::zero());
  Input::PressKey(engine::Key::Space);
  // A tick of zero length handles the key without advancing time, so the queued jump can still be
  // seen before physics uses it.
  Input::TickScene(scene, 0);  // the press lands before the next physics step
  EXPECT_TRUE(s->jumpQueued());
  Input::ReleaseKey(engine::Key::Space);
  const int pad = Input::InjectGamepadAdded();
  Input::InjectGamepadAxis(pad, engine::GamepadAxis::LeftX, -1.0f);
  Frames(2);
  EXPECT_NEAR(s->GetMoveDirection().x, -1.0f, 1e-3f);
  // Centres the stick again so that the button checks below run without movement input.
  Input::InjectGamepadAxis(pad, engine::GamepadAxis::LeftX, 0.0f);
  auto* hand = s->GetComponentInChildren<WeaponManager>();
  Input::InjectGamepadButton(pad, engine::GamepadButton::B, true);
  Frames(1);
  EXPECT_TRUE(hand->tryingToPickupWeapon);
  Input::InjectGamepadButton(pad, engine::GamepadButton::B, false);
  Frames(1);
  EXPECT_FALSE(hand->tryingToPickupWeapon);
}

TEST_F(OverlayFixture, KeysAimInEightDirectionsSoAWebGoesDiagonallyAndOnlySpaceJumps) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  Seconds(1.0f);
  input->EnableController(s);
  struct Case {
    std::vector<engine::Key> keys;
    // Two keys together give a unit vector: W and D make (1, 1) / sqrt(2), about (0.707, 0.707),
    // so a diagonal is no stronger than a single key.
    Vector2 direction;
  } cases[] = {{{engine::Key::W, engine::Key::D}, Vector2(1, 1).normalized()},
               {{engine::Key::S, engine::Key::A}, Vector2(-1, -1).normalized()},
               {{engine::Key::Up}, Vector2(0, 1)},
               {{engine::Key::Left, engine::Key::Up}, Vector2(-1, 1).normalized()}};
  for (const Case& c : cases) {
    for (engine::Key k : c.keys) Input::PressKey(k);
    Frames(2);
    EXPECT_NEAR(Vector2::Distance(s->GetMoveDirection(), c.direction), 0.0f, 1e-3f) << c.direction.x;
    EXPECT_FALSE(s->jumpQueued());  // W and up aim; they do not jump
    // Keys left down would add to the next case's direction, so each case lets go of its own.
    for (engine::Key k : c.keys) Input::ReleaseKey(k);
    Frames(1);
  }
}

// The whole key path: held direction keys, Space to jump, Space again in the air shoots the
// web along the keys' direction (open sky, so the web misses and its end shows the direction).
TEST_F(OverlayFixture, KeysShootTheWebInTheirDirectionInTheAir) {
  struct Case {
    std::vector<engine::Key> keys;
    // Measured counter-clockwise from +x: W with D points to (1, 1), which is 45 degrees, W with A
    // to (-1, 1), which is 135, and W alone straight up.
    float degrees;
  } cases[] = {{{engine::Key::W, engine::Key::D}, 45.0f},
               {{engine::Key::W, engine::Key::A}, 135.0f},
               {{engine::Key::W}, 90.0f}};
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  Seconds(1.0f);
  input->EnableController(s);
  for (const Case& c : cases) {
    // Each case needs the ground under it, since Space jumps from there and shoots the web only in
    // the air.
    ASSERT_TRUE(s->IsGrounded());
    for (engine::Key k : c.keys) Input::PressKey(k);
    Input::PressKey(engine::Key::Space);
    Frames(2);
    // Space has to come up before it can be pressed a second time; the direction keys stay down so
    // that they still aim the web.
    Input::ReleaseKey(engine::Key::Space);
    Seconds(0.6f);
    ASSERT_FALSE(s->IsGrounded()) << "the jump left the ground";
    // The counter keeps growing over the cases, so each one compares with the value just before
    // its own shot.
    const int websBefore = s->stat->webMaker;
    Input::PressKey(engine::Key::Space);
    Frames(2);  // the press is read after a frame's physics step, the web goes at the next
    ASSERT_EQ(s->stat->webMaker, websBefore + 1) << "one web shot, keys " << c.keys.size();
    ASSERT_TRUE(s->webMaker->anchor());
    const Vector2 from = s->webMaker->transform().position();
    const Vector2 to = s->webMaker->anchor()->transform().position();
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, to - from), c.degrees, 1.0f) << "keys " << c.keys.size();
    for (engine::Key k : c.keys) Input::ReleaseKey(k);
    Input::ReleaseKey(engine::Key::Space);
    Seconds(2.5f);  // down again and steady
  }
}

TEST_F(OverlayFixture, TouchControlsShowAtATouchAndHideAgainAtAKey) {
  engine::Transform* area = root->transform().Find("MoveGroup/JoystickArea");
  ASSERT_NE(area, nullptr);
  auto* sprite = area->gameObject().GetComponent<engine::UISprite>();
  auto* ring = root->transform().Find("MoveGroup/Ring")->gameObject().GetComponent<engine::UISprite>();
  EXPECT_FALSE(sprite->raycastTarget);  // a desktop starts without them
  EXPECT_EQ(ring->alpha(), 0.0f);
  ShowOverlay();
  const Vector2 start{-500, -250};
  Down(start);  // the first touch both shows them and reaches the joystick
  EXPECT_TRUE(joy->isJoystickMove);
  EXPECT_TRUE(sprite->raycastTarget);
  EXPECT_GT(ring->alpha(), 0.0f);
  Up(start);
  // Any check after this sees the state left by a key press: the controls stay hidden although the
  // key is already up again.
  Input::PressKey(engine::Key::D);
  Frames(1);
  Input::ReleaseKey(engine::Key::D);
  EXPECT_FALSE(sprite->raycastTarget);
  EXPECT_EQ(ring->alpha(), 0.0f);
}

TEST_F(OverlayFixture, TheFirstControlOfARunShowsTheKeysForAFewSeconds) {
  // Whether the card was shown is remembered per run and not per overlay, so an earlier test could
  // have used it up.
  KeyHintCard::ResetForRun();
  engine::Transform* card = root->transform().Find("KeyCard");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->gameObject().activeSelf());
  input->EnableController(nullptr);
  Frames(2);
  EXPECT_TRUE(card->gameObject().activeSelf());
  Seconds(8.0f);
  EXPECT_FALSE(card->gameObject().activeSelf());
  input->DisableController();
  input->EnableController(nullptr);  // the next fight of the run does not repeat it
  Frames(2);
  EXPECT_FALSE(card->gameObject().activeSelf());
}

namespace {
// The overlay with a fighter under control holding a gun that fires once per press.
struct TapHintFixture : WeaponTest {
  InputController* input = nullptr;
  engine::Transform* root = nullptr;
  void SetUp() override {
    Input::SetScreenSize(1920, 1080);
    input = BuildControlOverlay(scene);
    // This root is a Transform, unlike the UIRoot of the other fixture, because the tests here
    // only look widgets up by path.
    root = &input->transform();
    FighterSandbox::AddFloor(scene);
    SpiderController* s = Spawn();
    Frames(2);
    s->weaponManager->EquipWeapon(MakeGun<SingleShotGun>(GunContent("SingleShotGun", 5, 20, 2)));
    Frames(1);
  }
  // Rectangle of a widget around its local position (the hint and the card share a parent).
  static engine::Bounds2D Rect(engine::Vector2 at, engine::Vector2 size) {
    return engine::Bounds2D::FromCenterSize(at, size);
  }
};
}  // namespace

TEST_F(TapHintFixture, TheTapHintForKeysStandsClearOfTheKeyCardAndGoesHomeAfterIt) {
  KeyHintCard::ResetForRun();
  auto* card = root->Find("KeyCard")->gameObject().GetComponent<engine::UISprite>();
  auto* hint = root->Find("TapKeyHint")->gameObject().GetComponent<engine::Label>();
  // Read before control is given, while the hint has not yet been moved aside for the card.
  const Vector2 home = hint->transform().localPosition();
  input->EnableController(scene.FindObjectOfType<SpiderController>());
  Frames(3);
  ASSERT_TRUE(card->gameObject().activeSelf());
  ASSERT_TRUE(hint->gameObject().activeSelf()) << "a single-shot gun is held";
  // Lays the text out first, so that printedSize() measures the text now shown.
  hint->ProcessText();
  const engine::Bounds2D h = Rect(hint->transform().localPosition(), hint->printedSize());
  const engine::Bounds2D c = Rect(card->transform().localPosition(), card->size);
  EXPECT_FALSE(h.Overlaps(c)) << "hint at " << hint->transform().localPosition().x << ", "
                                << hint->transform().localPosition().y;
  Seconds(8.0f);
  ASSERT_FALSE(card->gameObject().activeSelf());
  EXPECT_EQ(hint->transform().localPosition(), home) << "back in its own place once the card is gone";
}
