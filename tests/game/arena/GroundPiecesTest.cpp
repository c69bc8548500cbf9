/*
 * Checks the components that ground pieces are made of, in a bare scene stepped by hand. Grounds
 * compute a path from their collider on creation, and the dynamic polygon ground does so again as
 * it moves; the matchers copy a collider onto another object, and the mover carries a body between
 * stops. Objects are assembled inside a BuildScope, so references and settings are in place before
 * the first frame runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/DynamicBoxGround.h"
#include "game/arena/DynamicPolygonGround.h"
#include "game/arena/GroundMover.h"
#include "game/arena/MatchBoxCollider.h"
#include "game/arena/MatchPolyCollider.h"
#include "game/arena/StaticPolygonGround.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// In local coordinates; resampled it gives (10,0), (30,0), (30,10), (30,30), (20,30), (0,30),
// which the tests below expect once placed in the world.
const std::vector<Vector2> kSquare = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};

struct GroundPieces : ::testing::Test {
  void SetUp() override { engine::Time::Reset(); }
  engine::Scene scene;

  // The pose and the outline are set before the ground is added, because its world path is derived
  // from both. The path can be read once the scope has closed, without running a frame.
  template <class Ground>
  Ground* PolygonGround(Vector2 pos, float rotation = 0.0f) {
    engine::Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject("Ground");
    o->transform().SetPositionAndRotation(pos, rotation);
    o->AddComponent<engine::PolygonCollider2D>()->SetPath(0, kSquare);
    return o->AddComponent<Ground>();
  }
  void Frame() { scene.Tick(1.0f / 60.0f); }
};

void ExpectPoint(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}
}  // namespace

TEST_F(GroundPieces, PolygonGroundPathIsTheResampledOutlineInWorldCoordinates) {
  auto* g = PolygonGround<game::StaticPolygonGround>({100, 50}, 90.0f);
  // Rotated a quarter turn: local (x, y) lands at (100 - y, 50 + x).
  const Vector2 expected[] = {{100, 60}, {100, 80}, {90, 80}, {70, 80}, {70, 70}, {70, 50}};
  ASSERT_EQ(g->paths.size(), 6u);
  for (size_t i = 0; i < 6; ++i) ExpectPoint(g->paths[i], expected[i], "path point");
  // Turning and moving the piece changes no lengths, so the total is the same 80 as for the local
  // outline.
  EXPECT_NEAR(g->totalDistanceGround, 80.0f, 1e-3f);
  EXPECT_TRUE(g->col);  // fetched after the path was built
}

TEST_F(GroundPieces, OnlyTheDynamicPolygonGroundFollowsItsPiece) {
  auto* fixed = PolygonGround<game::StaticPolygonGround>({0, 0});
  auto* moving = PolygonGround<game::DynamicPolygonGround>({0, 0});
  // This frame runs with both pieces still at the origin; the one after the move gives the dynamic
  // ground its chance to rebuild.
  Frame();
  fixed->transform().SetPosition({0, 100});
  moving->transform().SetPosition({0, 100});
  Frame();
  ExpectPoint(fixed->paths.front(), {10, 0}, "static ground keeps the path of its creation");
  ExpectPoint(moving->paths.front(), {10, 100}, "dynamic ground rebuilds its path");
}

TEST_F(GroundPieces, BoxGroundHasFourOriginsAndWalksStraightToTheTarget) {
  game::DynamicBoxGround* g;
  {
    engine::Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject("Crate");
    o->transform().SetPosition({40, 40});
    o->AddComponent<engine::BoxCollider2D>()->SetSize({20, 20});
    g = o->AddComponent<game::DynamicBoxGround>();
  }
  Frame();
  ASSERT_EQ(g->paths.size(), 4u);
  // The box sits at (40,40), yet its path points stay at the origin. Any position is then nearest
  // to index 0, so start and target share a point and the walk goes straight to the target.
  for (Vector2 p : g->paths) EXPECT_EQ(p, Vector2(0, 0));
  EXPECT_EQ(g->totalDistanceGround, 0.0f);
  EXPECT_TRUE(g->box);
  EXPECT_EQ(g->GetNearestPath({40, 40}), 0);
  EXPECT_EQ(g->GetPositionToMove({30, 50}, {90, 55}), Vector2(90, 55));
}

TEST_F(GroundPieces, GetPositionToMoveRemembersTheChosenPoint) {
  auto* g = PolygonGround<game::StaticPolygonGround>({0, 0});
  // From (10,0) toward (0,30): the shorter way is back, wrapping to n-2 = (20,30).
  Vector2 next = g->GetPositionToMove({10, 0}, {0, 30});
  ExpectPoint(next, {20, 30}, "wrapped step");
  ExpectPoint(g->test, {20, 30}, "kept for debug drawing");
  ExpectPoint(g->GetNearestPositionWithDirection({10, 0}, -1), {0, 30}, "wrap below 0");
}

TEST_F(GroundPieces, MatchBoxColliderCopiesShapeOnceAndPoseEveryStep) {
  engine::BoxCollider2D *original, *target;
  {
    engine::Scene::BuildScope build(scene);
    GameObject* a = scene.CreateGameObject("Original");
    a->transform().SetPositionAndRotation({5, 6}, 30.0f);
    a->transform().SetLocalScale({2, 1});
    original = a->AddComponent<engine::BoxCollider2D>();
    original->SetSize({8, 3});
    original->SetOffset({1, 0});
    target = scene.CreateGameObject("Target")->AddComponent<engine::BoxCollider2D>();
    auto* match = a->AddComponent<game::MatchBoxCollider>();
    match->original = original;
    match->target = target;
  }
  Frame();
  EXPECT_EQ(target->size(), Vector2(8, 3));
  EXPECT_EQ(target->offset(), Vector2(1, 0));
  EXPECT_EQ(target->transform().localScale(), Vector2(2, 1));
  ExpectPoint(target->transform().position(), {5, 6}, "placed");
  EXPECT_NEAR(target->transform().rotation(), 30.0f, 1e-3f);

  // Size and pose change together and a lone physics step follows: the pose is copied again in
  // that step, the size is not.
  original->SetSize({1, 1});
  original->transform().SetPositionAndRotation({-20, 3}, 45.0f);
  scene.FixedStep();
  ExpectPoint(target->transform().position(), {-20, 3}, "follows every step");
  EXPECT_NEAR(target->transform().rotation(), 45.0f, 1e-3f);
  EXPECT_EQ(target->size(), Vector2(8, 3));  // the shape was copied once
}

TEST_F(GroundPieces, MatchPolyColliderCopiesEveryPath) {
  engine::PolygonCollider2D *original, *target;
  {
    engine::Scene::BuildScope build(scene);
    GameObject* a = scene.CreateGameObject("Original");
    a->transform().SetPosition({0, 10});
    original = a->AddComponent<engine::PolygonCollider2D>();
    original->SetPath(0, kSquare);
    original->SetPath(1, {{50, 0}, {60, 0}, {55, 10}});
    target = scene.CreateGameObject("Target")->AddComponent<engine::PolygonCollider2D>();
    // The target starts with paths of its own: index 0 must be overwritten, and index 2, which the
    // original lacks, must be gone afterwards or the count would not be 2.
    target->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
    target->SetPath(2, {{0, 0}, {1, 0}, {0, 1}});
    auto* match = a->AddComponent<game::MatchPolyCollider>();
    match->original = original;
    match->target = target;
  }
  Frame();
  ASSERT_EQ(target->pathCount(), 2);
  EXPECT_EQ(target->GetPath(0), original->GetPath(0));
  EXPECT_EQ(target->GetPath(1), original->GetPath(1));
  ExpectPoint(target->transform().position(), {0, 10}, "placed");
}

TEST_F(GroundPieces, GroundMoverCarriesAKinematicPieceAroundItsStops) {
  game::GroundMover* mover;
  engine::Rigidbody2D* body;
  {
    engine::Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject("Lift");
    o->transform().SetPosition({0, 0});
    o->AddComponent<engine::BoxCollider2D>()->SetSize({30, 5});
    body = o->AddComponent<engine::Rigidbody2D>();
    // Gravity does not move a kinematic body, so a change in y comes from the mover.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    mover = o->AddComponent<game::GroundMover>();
    mover->waypoints = {{0, 30}};
    mover->speed = 30.0f;
    mover->wait = 0.5f;
  }
  auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) Frame();
  };
  // With a 0.5 s wait and 1 s of travel the lift arrives at 1.5 s and leaves at 2 s, so the second
  // reading, at 1.7 s, finds it resting at the top. It is back at 3 s, and the last reading, at
  // 3.3 s, falls into the next wait.
  run(0.4f);
  EXPECT_NEAR(body->position().y, 0.0f, 1e-3f) << "waits at the start";
  run(1.3f);  // 0.5 s wait + 1 s of travel at 30 units/s
  // The lift covers 30 / 60 = 0.5 units in a frame, so a tolerance of 0.6 allows it to be one
  // frame off.
  EXPECT_NEAR(body->position().y, 30.0f, 0.6f);
  // The stop already names the next goal while the lift is still waiting at the top.
  EXPECT_EQ(mover->currentStop(), 0) << "heads back to the start";
  run(1.6f);
  EXPECT_NEAR(body->position().y, 0.0f, 0.6f);
}
