/*
 * Checks how the camera chooses what to frame, on a small scene without a window or stored files.
 * The constructor wires a controller to a rig and a target group. Entries 0 and 1 of the group are
 * the arena anchor and the player's follower, and enemies are appended from entry 2 in the order
 * they are added. Tests place enemies, tick the scene and read back weights, radii and the focus.
 * Weights glide over several frames, so final values are read after a second of ticks. The last
 * tests cover the follower and the shake and colour effects.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/TargetGroup.h"
#include "engine/store/PreferenceStore.h"
#include "game/arena/CameraController.h"
#include "game/arena/CameraEffects.h"
#include "game/arena/FollowTransform.h"

namespace game {
namespace {

// The camera part of the gameplay scene: a camera, a rig framing a target group whose entries
// 0 and 1 are the overview anchor and the player follower, and the controller.
struct CameraScene {
  engine::Scene scene{"Camera"};
  engine::Camera* camera = nullptr;
  engine::VirtualCamera* rig = nullptr;
  engine::CameraTargetGroup* group = nullptr;
  CameraController* controller = nullptr;
  engine::GameObject* follower = nullptr;

  // A negative `storedFov` means that nothing is stored, which leaves the controller to its
  // default.
  explicit CameraScene(float storedFov = -1) {
    engine::Time::Reset();
    // The clock and the preference store are shared by the whole process. Replacing both here
    // keeps a value stored by one scene from reaching the next.
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    // Has to come before the controller starts, because the stored value is read then and the
    // tests look at the lens limit without a single tick.
    if (storedFov >= 0) engine::PreferenceStore::Current().SetFloat("CameraFOV", storedFov);
    // Holds back the start of the components until the constructor ends, so the controller finds
    // the references assigned to it below.
    engine::Scene::BuildScope build(scene);
    camera = scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetPixelSize(1920, 1080);
    auto* anchor = scene.CreateGameObject("AnchorPoint000");
    follower = scene.CreateGameObject("PlayerFollow");
    auto* follow = follower->AddComponent<FollowTransform>();
    group = scene.CreateGameObject("TargetGroup")->AddComponent<engine::CameraTargetGroup>();
    // The order of these two calls fixes the entry numbers. The anchor starts with weight 0 and so
    // has no part in the framing until the overview is enabled.
    group->AddMember(anchor, 0.0f, 10.0f);
    group->AddMember(follower, 1.0f, 40.0f);
    rig = scene.CreateGameObject("Rig")->AddComponent<engine::VirtualCamera>();
    rig->follow = group;
    rig->output = camera;
    controller = scene.CreateGameObject("CameraController")->AddComponent<CameraController>();
    controller->AnchorPoint000 = anchor;
    controller->_cameraTargetGroup = group;
    controller->followTransform = follow;
    controller->_virtualCamera = rig;
  }
};

TEST(CameraController, StoredFovIsClampedStoredAndMappedToTheLensLimit) {
  struct Case {
    float stored, expectStored, expectMaxFov;
  };
  // The value is clamped to 0.001..1 and mapped to 60 + 20 * value: 0 becomes 0.001 and gives
  // 60.02, 0.5 gives 70, and 3 becomes 1 and gives 80.
  for (Case c : {Case{0.0f, 0.001f, 60.02f}, Case{1.0f, 1.0f, 80.0f}, Case{0.5f, 0.5f, 70.0f},
                 Case{3.0f, 1.0f, 80.0f}}) {
    CameraScene s(c.stored);
    EXPECT_NEAR(s.rig->maximumFOV, c.expectMaxFov, 1e-4f) << "stored " << c.stored;
    EXPECT_FLOAT_EQ(engine::PreferenceStore::Current().GetFloat("CameraFOV", -1), c.expectStored);
  }
  CameraScene fresh;
  EXPECT_FLOAT_EQ(fresh.rig->maximumFOV, 70.0f) << "no stored value: 0.5";
}

TEST(CameraController, EnemyWeightFallsFromThreeHundredToSixHundredUnits) {
  // The weight is 0.8 up to 300 units and falls in a straight line to 0 at 600, so 450 gives 0.8 *
  // 150 / 300 = 0.4.
  for (auto [d, w] : {std::pair{0.0f, 0.8f}, {300.0f, 0.8f}, {450.0f, 0.4f}, {600.0f, 0.0f}, {700.0f, 0.0f}})
    EXPECT_NEAR(CameraController::EnemyWeight(d), w, 1e-5f) << d;
}

// Runs the scene for `seconds` at 60 frames a second.
void RunFor(CameraScene& s, float seconds) {
  // Adding 0.5 rounds to the nearest frame count, so a product just under a whole number does not
  // lose a frame.
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) s.scene.Tick(1.0f / 60.0f);
}

// Adds an enemy with radius 40 as the next entry of the group. No test here that places enemies
// sets a main target, so the follower stays at the origin and `at` also gives the distance from
// the player.
engine::GameObject* EnemyAt(CameraScene& s, const char* name, engine::Vector2 at) {
  auto* o = s.scene.CreateGameObject(name);
  o->transform().SetPosition(at);
  s.controller->AddSubTarget(o, 40);
  return o;
}

TEST(CameraController, EnemyWeightsGlideToTheirDistanceWeightAndGoneOnesDrop) {
  CameraScene s;
  auto* near = EnemyAt(s, "Near", {450, 0});
  EnemyAt(s, "Far", {0, 700});
  auto* gone = EnemyAt(s, "Gone", {10, 0});
  // A new enemy enters at 0.6 whatever its distance, and glides to its own weight from there.
  EXPECT_FLOAT_EQ(s.group->targets[2].weight, 0.6f);
  engine::Destroy(gone);
  s.scene.Tick(1.0f / 60.0f);
  // The two fixed entries and the two living enemies are left. The destroyed one stood only 10
  // units away and would otherwise be the focus.
  ASSERT_EQ(s.group->targets.size(), 4u);
  // One frame moves a weight by weightRate / 60 at most: no jump in the zoom.
  EXPECT_NEAR(s.group->targets[2].weight, 0.6f - s.controller->weightRate / 60.0f, 1e-5f);
  EXPECT_EQ(s.controller->focus(), near) << "the nearest living enemy";
  RunFor(s, 1.0f);
  EXPECT_NEAR(s.group->targets[2].weight, 0.4f, 1e-5f) << "450 units: 0.4";
  EXPECT_NEAR(s.group->targets[3].weight, 0.0f, 1e-5f) << "700 units: out of the framing";
  EXPECT_FLOAT_EQ(s.group->targets[1].weight, 1.0f) << "entries 0 and 1 are not distance-weighted";
}

// Enemies spread over the arena: the framing holds the nearest and those close around the
// player, not the ones across the arena that would zoom the view to its widest.
TEST(CameraController, OnlyTheNearestEnemyAndThoseCloseAroundAreFramed) {
  {
    // The inner block ends this scene before the second one is built, whose constructor resets the
    // shared clock and store.
    CameraScene s;
    s.controller->crowdRange = 90.0f;
    auto* focus = EnemyAt(s, "Focus", {60, 0});
    EnemyAt(s, "Close", {-80, 0});     // within crowdRange: framed fully
    // Its distance alone would give 0.8. At 135 it is halfway between 90 and 180, which halves
    // that to 0.4.
    EnemyAt(s, "Between", {0, 135});  // half way to twice crowdRange: half
    EnemyAt(s, "Across", {250, 0});   // beyond twice crowdRange, still under 300: out
    RunFor(s, 1.0f);
    EXPECT_EQ(s.controller->focus(), focus);
    EXPECT_NEAR(s.group->targets[2].weight, 0.8f, 1e-5f);
    EXPECT_NEAR(s.group->targets[3].weight, 0.8f, 1e-5f);
    EXPECT_NEAR(s.group->targets[4].weight, 0.4f, 1e-5f);
    EXPECT_NEAR(s.group->targets[5].weight, 0.0f, 1e-5f);
  }
  // Alone at 250 units the enemy is the focus and framed as its distance says.
  CameraScene alone;
  EnemyAt(alone, "Across", {250, 0});
  RunFor(alone, 1.0f);
  EXPECT_NEAR(alone.group->targets[2].weight, 0.8f, 1e-5f);
}

TEST(CameraController, FocusTurnsOnlyToAClearlyNearerEnemyAndLeavesTheDead) {
  CameraScene s;
  s.controller->focusMargin = 20.0f;
  // So short a range leaves any enemy that is not the focus, and is more than 20 units away,
  // without weight. The weights at the end therefore show which one is framed.
  s.controller->crowdRange = 10.0f;
  auto* a = EnemyAt(s, "A", {100, 0});
  auto* b = EnemyAt(s, "B", {-110, 0});
  s.scene.Tick(1.0f / 60.0f);
  ASSERT_EQ(s.controller->focus(), a);
  // 90 against 100 is a gain of 10, under the margin of 20. The next move, to 70, gains 30 and
  // turns the focus.
  b->transform().SetPosition({-90, 0});  // nearer, but by less than the margin
  s.scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(s.controller->focus(), a) << "no swapping back and forth between two about as near";
  b->transform().SetPosition({-70, 0});
  s.scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(s.controller->focus(), b);
  // B dies: the camera lets go at once although its body is still there.
  s.controller->ReleaseSubTarget(b);
  s.scene.Tick(1.0f / 60.0f);
  // A is the focus at 100 units although B's body is nearer at 70, because a released enemy can no
  // longer be chosen.
  EXPECT_EQ(s.controller->focus(), a);
  RunFor(s, 1.0f);
  // Releasing keeps the entry in the group and lets its weight glide to 0, whereas a destroyed
  // enemy loses its entry.
  EXPECT_NEAR(s.group->targets[3].weight, 0.0f, 1e-5f);
  EXPECT_NEAR(s.group->targets[2].weight, 0.8f, 1e-5f);
  s.controller->ReleaseSubTarget(a);
  s.scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(s.controller->focus(), nullptr) << "no living enemy, no focus";
}

TEST(CameraController, OverviewFramesTheArenaWithTheAnchor) {
  CameraScene s;
  engine::Bounds2D arena = engine::Bounds2D::FromCenterSize({50, 20}, {300, 100});
  s.controller->EnableOverviewCamera(arena);
  // The width decides here: half of 300 less 10 is 140, and divided by the 16:9 aspect that is
  // 78.75. The height would give only 50 - 10 = 40.
  EXPECT_NEAR(s.group->targets[0].radius, 78.75f, 1e-3f);
  // Far above the player's weight of 1, so the anchor dominates the framing while the overview is
  // on.
  EXPECT_FLOAT_EQ(s.group->targets[0].weight, 100.0f);
  EXPECT_EQ(s.controller->AnchorPoint000->transform().position(), (engine::Vector2{50, 20}));
  s.controller->DisableOverviewCamera();
  EXPECT_FLOAT_EQ(s.group->targets[0].weight, 0.0f);
  // A tall arena: its height decides.
  EXPECT_NEAR(CameraController::OverviewRadius(engine::Bounds2D::FromCenterSize({}, {100, 300}), 1920, 1080),
              140.0f, 1e-3f);
}

TEST(CameraController, WeaponChoiceViewShiftsThePlayerLeftAndKeepsTheHeight) {
  CameraScene s;
  s.controller->EnableChooseWeaponView();
  EXPECT_FLOAT_EQ(s.rig->screenX, 0.19f);
  EXPECT_FLOAT_EQ(s.rig->screenY, 0.6f);
  // Half the usual radius of 40, which asks for less room around the player. Leaving the view has
  // to put back both this and the horizontal position.
  EXPECT_FLOAT_EQ(s.group->targets[1].radius, 20.0f);
  s.controller->DisableChooseWeaponsView();
  EXPECT_FLOAT_EQ(s.rig->screenX, 0.5f);
  EXPECT_FLOAT_EQ(s.rig->screenY, 0.6f);
  EXPECT_FLOAT_EQ(s.group->targets[1].radius, 40.0f);
}

TEST(FollowTransform, FollowerTracksItsTargetAfterUpdates) {
  CameraScene s;
  auto* fighter = s.scene.CreateGameObject("Fighter");
  fighter->transform().SetPosition({10, 5});
  // The group holds the follower and not the fighter itself, so entry 1 stays valid after the
  // fighter is destroyed.
  s.controller->SetMainTarget(fighter);
  s.scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(s.follower->transform().position(), (engine::Vector2{10, 5}));
  fighter->transform().SetPosition({-30, 12});
  s.scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(s.follower->transform().position(), (engine::Vector2{-30, 12}));
  engine::Destroy(fighter);
  s.scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(s.follower->transform().position(), (engine::Vector2{-30, 12})) << "stays where its target went";
}

TEST(CameraEffects, ShakeSetsTheGainsAndChromaticOnlyStoresItsRatio) {
  CameraScene s;
  auto* fx = s.scene.CreateGameObject("Effects");
  auto* impulse = fx->AddComponent<engine::ImpulseSource>();
  auto* effects = fx->AddComponent<CameraEffects>();
  // Assigned after the component was added, so the shake has to look the source up when it is
  // called.
  effects->impulseSource = impulse;
  EXPECT_EQ(CameraEffects::instance(), effects);
  effects->DoScreenShake(2.5f, 3.0f);
  EXPECT_FLOAT_EQ(impulse->amplitudeGain, 2.5f);
  EXPECT_FLOAT_EQ(impulse->frequencyGain, 3.0f);
  effects->DoChromaticAberration(1.0f, 0.25f);
  EXPECT_FLOAT_EQ(effects->_chromaticEffectFadeRatio, 0.25f);
}

}  // namespace
}  // namespace game
