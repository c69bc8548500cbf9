#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

using CollidersTest = PhysicsTest;

TEST_F(CollidersTest, ColliderOnAChildObjectAttachesToTheParentsBodyAtItsPlacement) {
  Rigidbody2D* body = Box({0, 50}, {10, 10}, "Body");
  GameObject* arm = Object("Arm", {20, 50}, &body->gameObject());
  auto* hand = arm->AddComponent<CircleCollider2D>();
  hand->SetRadius(3);
  EXPECT_EQ(hand->attachedRigidbody(), body);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 50}), hand);
  EXPECT_GT(body->mass(), 100.0f);          // the hand adds its mass
  EXPECT_GT(body->centerOfMass().x, 0.5f);  // and pulls the centre toward it

  body->SetRotation(90);  // the child turns with the body: the hand is now above
  EXPECT_EQ(Physics2D::OverlapPoint({0, 70}), hand);

  // Moving the child object moves its collider on the body.
  arm->transform().SetLocalPosition({0, -30});
  EXPECT_EQ(Physics2D::OverlapPoint({30, 50}), hand);

  // Taken out from under the body, it becomes static where it is.
  arm->transform().SetParent(nullptr);
  EXPECT_EQ(hand->attachedRigidbody(), nullptr);
  Steps(30);
  EXPECT_EQ(Physics2D::OverlapPoint({30, 50}), hand);
}

TEST_F(CollidersTest, ABodyAddedLaterTakesOverCollidersBelowIt) {
  GameObject* root = Object("Root", {0, 50});
  auto* box = root->AddComponent<BoxCollider2D>();
  GameObject* child = Object("Child", {0, 60}, root);
  auto* circle = child->AddComponent<CircleCollider2D>();
  Steps(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  Rigidbody2D* rb = root->AddComponent<Rigidbody2D>();
  Steps(10);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  EXPECT_LT(circle->transform().position().y, 60.0f);  // it falls with the body
  rb->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint(root->transform().position()), nullptr);  // static again
}

TEST_F(CollidersTest, ScaleAndMirroringShapeTheCollider) {
  GameObject* o = Object("Scaled", {0, 0});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize({10, 2});
  box->SetOffset({10, 0});
  o->transform().SetLocalScale({-2, 3});  // mirrored: the offset goes left
  Bounds2D b = box->bounds();
  EXPECT_NEAR(b.min.x, -30.0f, 0.15f);
  EXPECT_NEAR(b.max.x, -10.0f, 0.15f);
  EXPECT_NEAR(b.size().y, 6.0f, 0.3f);
  auto* circle = o->AddComponent<CircleCollider2D>();
  circle->SetRadius(1);
  EXPECT_NEAR(circle->bounds().size().x, 6.0f, 1e-3f);  // the larger axis scales the radius
}

TEST_F(CollidersTest, ConcavePolygonPathsAreSplitIntoConvexPieces) {
  // An L-shaped ground and, as a second path, a separate triangle.
  auto* poly = Object("Ground", {0, 0})->AddComponent<PolygonCollider2D>();
  poly->SetPath(0, {{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}});
  poly->SetPath(1, {{200, 0}, {220, 0}, {210, 20}});
  EXPECT_EQ(poly->pathCount(), 2);
  EXPECT_EQ(poly->shapeCount(), 3);
  EXPECT_EQ(Physics2D::OverlapPoint({50, 5}), poly);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 50}), poly);
  EXPECT_EQ(Physics2D::OverlapPoint({50, 50}), nullptr);  // the notch is empty
  EXPECT_EQ(Physics2D::OverlapPoint({210, 5}), poly);
  // Reported once although made of pieces.
  EXPECT_EQ(Physics2D::RaycastAll({-10, 5}, {1, 0}, 300).size(), 1u);

  // A ball dropped into the notch comes to rest on the inside corner.
  Rigidbody2D* ball = Ball({50, 60}, 4);
  Steps(240);
  EXPECT_NEAR(ball->position().y, 14.0f, 0.3f);
}

TEST(PolygonDecomposition, CleansRepeatedAndCollinearPointsAndOrientsCounterClockwise) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;
    size_t corners;
  };
  std::vector<Case> cases = {
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 4},
      {"repeats and a closing copy", {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
      {"points along the edges", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, 4},
      {"a line", {{0, 0}, {1, 0}, {2, 0}}, 0},
      {"two points", {{0, 0}, {1, 1}}, 0},
      {"not finite", {{0, 0}, {1, 0}, {NAN, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clean = polygon::CleanPath(c.path);
    EXPECT_EQ(clean.size(), c.corners);
    if (!clean.empty()) {
      EXPECT_GT(polygon::SignedArea2(clean), 0.0f);
    }
  }
}

TEST(PolygonDecomposition, PiecesAreConvexSmallAndCoverTheArea) {
  // A comb: deeply concave, with more corners than one Box2D polygon may have.
  std::vector<Vector2> comb = {{0, 0}, {70, 0}, {70, 30}};
  for (int i = 6; i >= 0; --i) {
    float x = 10.0f * static_cast<float>(i);
    comb.push_back({x + 5, 30});
    comb.push_back({x + 5, 10});
    comb.push_back({x, 10});
    if (i > 0) comb.push_back({x, 30});
  }
  comb.push_back({0, 30});
  auto pieces = polygon::DecomposeConvex(comb, 8);
  ASSERT_FALSE(pieces.empty());
  float area = 0;
  for (auto& p : pieces) {
    EXPECT_LE(p.size(), 8u);
    for (size_t i = 0; i < p.size(); ++i) {
      Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
      EXPECT_GE(Vector2::Cross(b - a, c - b), -1e-3f);
    }
    area += polygon::SignedArea2(p) * 0.5f;
  }
  EXPECT_NEAR(area, std::fabs(polygon::SignedArea2(polygon::CleanPath(comb))) * 0.5f, 1e-2f);
}

TEST_F(CollidersTest, DegeneratePathsAddNothingAndSayWhy) {
  Log::Capture log;
  auto* poly = Object("Flat", {0, 0})->AddComponent<PolygonCollider2D>();
  poly->SetPath(0, {{0, 0}, {10, 0}, {20, 0}});
  EXPECT_EQ(poly->shapeCount(), 0);
  EXPECT_TRUE(log.Contains("\"Flat\""));
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
  // Tiny but valid shapes below Box2D's resolution are skipped instead of asserting.
  poly->SetPath(0, {{0, 0}, {0.001f, 0}, {0, 0.001f}});
  Steps(1);
  EXPECT_TRUE(poly->fixtures().empty());
}

TEST_F(CollidersTest, EdgeColliderCollidesFromBothSides) {
  auto* edge = Object("Ledge", {0, 0})->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{-50, 0}, {0, 0}, {50, 10}});
  Rigidbody2D* above = Ball({-20, 20}, 3, "Above");
  Rigidbody2D* below = Ball({-20, -20}, 3, "Below");
  below->SetGravityScale(-1);
  Steps(120);
  EXPECT_NEAR(above->position().y, 3.0f, 0.2f);
  EXPECT_NEAR(below->position().y, -3.0f, 0.2f);
}

// The top of a collider's box is read on its own by the overhead bars; it must be the box's top
// to the last bit for every kind of shape, on a body or static, turned or mirrored, and follow
// the body as it moves.
TEST_F(CollidersTest, BoundsTopIsTheBoxTopForEveryShape) {
  Rigidbody2D* body = Box({3, 40}, {7, 3}, "Body");
  GameObject* part = Object("Part", {12, 44}, &body->gameObject());
  part->transform().SetLocalRotation(33);
  auto* rounded = part->AddComponent<BoxCollider2D>();
  rounded->SetSize({4, 9});
  rounded->SetEdgeRadius(0.7f);
  auto* circle = part->AddComponent<CircleCollider2D>();
  circle->SetRadius(2.5f);
  circle->SetOffset({1.5f, -3});
  GameObject* mirrored = Object("Mirrored", {-9, 41}, &body->gameObject());
  mirrored->transform().SetLocalScale({-1.3f, 0.8f});
  auto* concave = mirrored->AddComponent<PolygonCollider2D>();  // split into several pieces
  concave->SetPath(0, {{0, 0}, {6, 0}, {6, 6}, {3, 2}, {0, 6}});
  auto* edge = Object("Edge", {30, -2})->AddComponent<EdgeCollider2D>();  // static, many children
  edge->SetPoints({{0, 0}, {5, 4}, {11, -1}, {14, 7}});
  auto* lone = Object("Lone", {-50, 5})->AddComponent<CircleCollider2D>();
  lone->SetRadius(4);
  const Collider2D* all[] = {body->GetComponent<BoxCollider2D>(), rounded, circle, concave, edge, lone};
  ASSERT_GT(concave->shapeCount(), 1);
  for (float turn : {0.0f, 71.5f, -148.25f, 180.0f}) {
    body->SetRotation(turn);
    body->SetAngularVelocity(90);
    Steps(3);  // moved by the simulation too, not only set
    for (const Collider2D* c : all) {
      SCOPED_TRACE(c->gameObject().name + " at " + std::to_string(turn));
      EXPECT_EQ(std::bit_cast<uint32_t>(c->boundsTop()), std::bit_cast<uint32_t>(c->bounds().max.y));
    }
  }
  // Out of the world (switched off) it is the object's height, as the box is.
  circle->SetEnabled(false);
  EXPECT_EQ(circle->boundsTop(), circle->bounds().max.y);
  EXPECT_EQ(circle->boundsTop(), circle->transform().position().y);
}
