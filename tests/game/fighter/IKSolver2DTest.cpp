#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/fighter/IKSolver2D.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace engine;
using game::IKSolver2D;

namespace {
// A two-bone arm of lengths 6 and 5 lying along +x from the origin.
struct Arm {
  Scene scene;
  GameObject* root;
  GameObject* upper;
  GameObject* lower;
  GameObject* tip;
  IKSolver2D* ik;
  explicit Arm(float rootRotation = 0, Vector2 rootScale = {1, 1}) {
    Scene::BuildScope b(scene);
    root = scene.CreateGameObject("root");
    root->transform().SetLocalRotation(rootRotation);
    root->transform().SetLocalScale(rootScale);
    upper = scene.CreateGameObject("upper", root);
    lower = scene.CreateGameObject("lower", upper);
    lower->transform().SetLocalPosition({6, 0});
    tip = scene.CreateGameObject("tip", lower);
    tip->transform().SetLocalPosition({5, 0});
    ik = root->AddComponent<IKSolver2D>();
    game::IKChain2D c;
    c.bones = {upper, lower};
    c.effector = tip;
    ik->chains.push_back(c);
    ik->iterations = 20;
  }
};
}  // namespace

TEST(IKSolver2D, ReachesPointsWithinTheArmsLength) {
  const Vector2 targets[] = {{0, 9}, {-7, -3}, {3, 3}, {10.5f, 0.5f}};
  for (Vector2 t : targets) {
    Arm arm;
    arm.ik->chains[0].targetPosition = t;
    arm.ik->Solve();
    EXPECT_LT(Vector2::Distance(arm.tip->transform().position(), t), 0.1f) << t.x << "," << t.y;
    // Bone lengths are kept: only rotations change.
    EXPECT_NEAR(Vector2::Distance(arm.upper->transform().position(), arm.lower->transform().position()), 6,
                1e-3f);
  }
}

TEST(IKSolver2D, PointsStraightAtTargetsOutOfReachAndFollowsATargetNode) {
  Arm arm(30, {-1, 1});  // a turned, mirrored parent changes nothing
  GameObject* target = arm.scene.CreateGameObject("target");
  target->transform().SetPosition({0, -40});
  arm.ik->chains[0].target = target;
  arm.scene.Tick(1.0f / 60);
  Vector2 tip = arm.tip->transform().position();
  EXPECT_NEAR(tip.x, 0, 0.05f);
  EXPECT_NEAR(tip.y, -11, 0.05f);
}

namespace {
// The same arm with a body on every bone (out of the simulation, as a fighter's arm is while the
// solver drives it), under a mirrored, turned body.
struct BodyArm : game::testing::FighterTest {
  GameObject* upper = nullptr;
  GameObject* lower = nullptr;
  GameObject* tip = nullptr;
  IKSolver2D* ik = nullptr;
  void SetUp() override {
    world.SetGravity({0, 0});
    Scene::BuildScope b(scene);
    GameObject* root = scene.CreateGameObject("root");
    root->transform().SetLocalRotation(20);
    root->transform().SetLocalScale({-1, 1});
    upper = scene.CreateGameObject("upper", root);
    lower = scene.CreateGameObject("lower", upper);
    lower->transform().SetLocalPosition({6, 0});
    tip = scene.CreateGameObject("tip", lower);
    tip->transform().SetLocalPosition({5, 0});
    for (GameObject* o : {upper, lower, tip}) o->AddComponent<Rigidbody2D>()->SetSimulated(false);
    ik = root->AddComponent<IKSolver2D>();
    game::IKChain2D c;
    c.bones = {upper, lower};
    c.effector = tip;
    ik->chains.push_back(c);
  }
};
}  // namespace

// The forearm's bodies are told their place once per solve, after the wrist turn; each must
// still end exactly where its node is, whichever of the two turns moved it.
TEST_F(BodyArm, EveryBoneBodyEndsWhereItsNodeIs) {
  Frames(1);
  const Vector2 targets[] = {{3, 8}, {-9, -2}, {0, -30}, {4, 1}};
  for (Vector2 t : targets) {
    ik->chains[0].targetPosition = t;
    ik->Solve();
    for (GameObject* o : {upper, lower, tip}) {
      auto* rb = o->GetComponent<Rigidbody2D>();
      EXPECT_NEAR(Vector2::Distance(rb->position(), o->transform().position()), 0, 1e-4f)
          << o->name << " toward " << t.x << "," << t.y;
      EXPECT_NEAR(Mathf::DeltaAngle(rb->rotation(), o->transform().rotation()), 0, 1e-3f) << o->name;
      // The solver gives every listener back.
      EXPECT_NE(o->transform().listener(), nullptr) << o->name;
    }
  }
}
