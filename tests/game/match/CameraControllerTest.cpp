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

  explicit CameraScene(float storedFov = -1) {
    engine::Time::Reset();
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    if (storedFov >= 0) engine::PreferenceStore::Current().SetFloat("CameraFOV", storedFov);
    engine::Scene::BuildScope build(scene);
    camera = scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetPixelSize(1920, 1080);
    auto* anchor = scene.CreateGameObject("AnchorPoint000");
    follower = scene.CreateGameObject("PlayerFollow");
    auto* follow = follower->AddComponent<FollowTransform>();
    group = scene.CreateGameObject("TargetGroup")->AddComponent<engine::CameraTargetGroup>();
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
  for (auto [d, w] : {std::pair{0.0f, 0.8f}, {300.0f, 0.8f}, {450.0f, 0.4f}, {600.0f, 0.0f}, {700.0f, 0.0f}})
    EXPECT_NEAR(CameraController::EnemyWeight(d), w, 1e-5f) << d;
}

TEST(CameraController, EnemyEntriesAreWeightedEveryFrameAndGoneOnesDropped) {
  CameraScene s;
  auto* near = s.scene.CreateGameObject("Near");
  auto* far = s.scene.CreateGameObject("Far");
  auto* gone = s.scene.CreateGameObject("Gone");
  near->transform().SetPosition({450, 0});
  far->transform().SetPosition({0, 700});
  s.controller->AddSubTarget(near, 40);
  s.controller->AddSubTarget(far, 40);
  s.controller->AddSubTarget(gone, 40);
  EXPECT_FLOAT_EQ(s.group->targets[2].weight, 0.6f);
  engine::Destroy(gone);
  s.scene.Tick(1.0f / 60.0f);
  ASSERT_EQ(s.group->targets.size(), 4u);
  EXPECT_NEAR(s.group->targets[2].weight, 0.4f, 1e-5f);
  EXPECT_NEAR(s.group->targets[3].weight, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(s.group->targets[1].weight, 1.0f) << "entries 0 and 1 are not distance-weighted";
}

TEST(CameraController, OverviewFramesTheArenaWithTheAnchor) {
  CameraScene s;
  engine::Bounds2D arena = engine::Bounds2D::FromCenterSize({50, 20}, {300, 100});
  s.controller->EnableOverviewCamera(arena);
  EXPECT_NEAR(s.group->targets[0].radius, 78.75f, 1e-3f);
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
