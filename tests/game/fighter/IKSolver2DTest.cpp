#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/fighter/IKSolver2D.h"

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
