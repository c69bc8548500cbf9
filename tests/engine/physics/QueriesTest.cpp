#include <algorithm>
#include <array>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

namespace {
// Ground's top at y = 0; a player box above x = 50; a trigger circle above x = -50.
struct QueriesTest : PhysicsTest {
  BoxCollider2D* ground = Ground();
  BoxCollider2D* player = Layered(Box({50, 20})->GetComponent<BoxCollider2D>(), "Player");
  CircleCollider2D* trigger = MakeTrigger({-50, 20}, 5);

  template <class C>
  C* Layered(C* c, const std::string& layer) {
    c->gameObject().SetLayer(LayerMask::NameToLayer(layer));
    return c;
  }
  CircleCollider2D* MakeTrigger(Vector2 pos, float r) {
    auto* c = Object("Trigger", pos)->AddComponent<CircleCollider2D>();
    c->SetRadius(r);
    c->SetIsTrigger(true);
    return Layered(c, "Trigger");
  }
};
}  // namespace

TEST_F(QueriesTest, RaycastReportsPointNormalDistanceAndFraction) {
  RaycastHit2D hit = Physics2D::Raycast({0, 50}, {0, -3}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, ground);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 50.0f, 1e-3f);
  EXPECT_NEAR(hit.fraction, 0.5f, 1e-4f);
  EXPECT_EQ(&hit.transform(), &ground->transform());

  RaycastHit2D onBox = Physics2D::Raycast({50, 100}, {0, -1});
  ASSERT_TRUE(onBox);
  EXPECT_EQ(onBox.collider, player);
  EXPECT_EQ(onBox.rigidbody, player->attachedRigidbody());
  EXPECT_NEAR(onBox.point.y, 25.0f, 1e-3f);
}

TEST_F(QueriesTest, EveryQueryKindHonoursTheLayerMask) {
  LayerMask world = LayerMask::GetMask("World");
  LayerMask players = LayerMask::GetMask("Player");
  struct Case {
    const char* name;
    std::function<Collider2D*(LayerMask)> query;
  };
  // Each query aims at the player box and the ground behind it.
  std::vector<Case> cases = {
      {"Raycast",
       [](LayerMask m) {
         return Physics2D::Raycast({50, 100}, {0, -1}, 200, m).collider;
       }},
      {"RaycastAll",
       [](LayerMask m) {
         auto h = Physics2D::RaycastAll({50, 100}, {0, -1}, 200, m);
         return h.empty() ? nullptr : h[0].collider;
       }},
      {"CircleCast",
       [](LayerMask m) {
         return Physics2D::CircleCast({50, 100}, 2, {0, -1}, 200, m).collider;
       }},
      {"CircleCastAll",
       [](LayerMask m) {
         auto h = Physics2D::CircleCastAll({50, 100}, 2, {0, -1}, 200, m);
         return h.empty() ? nullptr : h[0].collider;
       }},
      {"OverlapCircle",
       [](LayerMask m) {
         return Physics2D::OverlapCircle({50, 14}, 18, m);
       }},
      {"OverlapCircleAll",
       [](LayerMask m) {
         auto h = Physics2D::OverlapCircleAll({50, 14}, 18, m);
         return h.empty() ? nullptr : h.back();
       }},
      {"OverlapPoint",
       [](LayerMask m) {
         return Physics2D::OverlapPoint({50, 20}, m);
       }},
      {"OverlapBox",
       [](LayerMask m) {
         return Physics2D::OverlapBox({50, 10}, {4, 40}, 0, m);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.query(players), player);
    EXPECT_EQ(c.query(LayerMask::Nothing()), nullptr);
    if (std::string(c.name) != "OverlapPoint") {
      EXPECT_EQ(c.query(world), ground);
    }
  }
  // Moved to another layer once its fixtures exist, the box is found on its new layer only.
  player->gameObject().SetLayer(LayerMask::NameToLayer("Enemy"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " after the layer change");
    EXPECT_EQ(c.query(players), nullptr);
    EXPECT_EQ(c.query(LayerMask::GetMask("Enemy")), player);
  }
}

TEST_F(QueriesTest, AllVariantsSortByDistanceAndCapsLimitTheCount) {
  std::vector<Rigidbody2D*> stack;
  for (int i = 0; i < 12; ++i) stack.push_back(Ball({-150, 10.0f + 12.0f * static_cast<float>(i)}, 5));
  auto hits = Physics2D::RaycastAll({-150, 500}, {0, -1}, 1000);
  ASSERT_EQ(hits.size(), 13u);  // twelve balls and the ground
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
  EXPECT_EQ(hits.front().rigidbody, stack.back());
  EXPECT_EQ(hits.back().collider, ground);

  std::array<RaycastHit2D, 4> few;
  EXPECT_EQ(Physics2D::Raycast({-150, 500}, {0, -1}, few, 1000), 4);
  EXPECT_EQ(few[0].rigidbody, stack.back());
  EXPECT_EQ(Physics2D::CircleCast({-150, 500}, 1, {0, -1}, few, 1000), 4);

  // An overlap buffer of ten sees ten colliders, the first ten made.
  std::array<Collider2D*, 10> results{};
  int n = Physics2D::OverlapCircle({-150, 60}, 200, results);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(results[0], ground);
  EXPECT_EQ(Physics2D::OverlapCircleAll({-150, 60}, 200).size(), 15u);  // with the box and trigger
}

TEST_F(QueriesTest, TriggersAreFoundOnlyWhileQueriesHitTriggers) {
  EXPECT_EQ(Physics2D::Raycast({-50, 100}, {0, -1}).collider, trigger);
  EXPECT_EQ(Physics2D::OverlapPoint({-50, 20}), trigger);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::Raycast({-50, 100}, {0, -1}).collider, ground);
  EXPECT_EQ(Physics2D::CircleCast({-50, 100}, 3, {0, -1}).collider, ground);
  EXPECT_EQ(Physics2D::OverlapPoint({-50, 20}), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({-50, 20}, 2), nullptr);
}

TEST_F(QueriesTest, CastsStartingInsideAColliderHitItAtDistanceZero) {
  // The stuck-in-wall probe: a tiny ray from inside the ground.
  RaycastHit2D inside = Physics2D::Raycast({10, -3}, {0, 1}, 0.01f);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.collider, ground);
  EXPECT_EQ(inside.distance, 0.0f);
  EXPECT_EQ(inside.normal, Vector2(0, -1));
  RaycastHit2D circle = Physics2D::CircleCast({10, 2}, 5, {1, 0}, 10);
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle.collider, ground);
  EXPECT_EQ(circle.distance, 0.0f);

  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_FALSE(Physics2D::Raycast({10, -3}, {0, 1}, 0.01f));
  RaycastHit2D up = Physics2D::Raycast({50, 20}, {0, -1}, 100);
  EXPECT_EQ(up.collider, ground);  // out of the player box, on to the ground
}

TEST_F(QueriesTest, CircleCastStopsWhereTheCircleTouches) {
  RaycastHit2D hit = Physics2D::CircleCast({0, 50}, 5, {0, -1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, ground);
  // Box2D keeps a skin of a few hundredths of a unit around polygons.
  EXPECT_NEAR(hit.distance, 45.0f, 0.2f);
  EXPECT_NEAR(hit.centroid.y, 5.0f, 0.2f);
  EXPECT_NEAR(hit.point.y, 0.0f, 0.2f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_FALSE(Physics2D::CircleCast({0, 50}, 5, {0, -1}, 40));
}

TEST_F(QueriesTest, DisabledCollidersAndBodiesAreNeverFound) {
  player->SetEnabled(false);
  EXPECT_EQ(Physics2D::Raycast({50, 100}, {0, -1}).collider, ground);
  EXPECT_EQ(Physics2D::OverlapPoint({50, 20}), nullptr);
  player->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({50, 20}), player);
  player->attachedRigidbody()->SetSimulated(false);
  EXPECT_EQ(Physics2D::OverlapPoint({50, 20}), nullptr);
  trigger->gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::Raycast({-50, 100}, {0, -1}).collider, ground);
}

TEST_F(QueriesTest, ColliderHelpersClosestPointBoundsAndOverlapPoint) {
  EXPECT_NEAR(ground->ClosestPoint({30, 40}).y, 0.0f, 0.15f);
  EXPECT_NEAR(ground->ClosestPoint({30, 40}).x, 30.0f, 1e-3f);
  EXPECT_EQ(ground->ClosestPoint({30, -2}), Vector2(30, -2));  // inside: the point itself
  Bounds2D b = player->bounds();
  EXPECT_NEAR(b.min.x, 45.0f, 0.15f);
  EXPECT_NEAR(b.max.y, 25.0f, 0.15f);
  EXPECT_TRUE(player->OverlapPoint({52, 22}));
  EXPECT_FALSE(player->OverlapPoint({58, 22}));
}

TEST_F(QueriesTest, RaysTooShortToLeaveTheirPointFindNothingInsteadOfFailing) {
  // Far out a short ray rounds to one point; NaN origins come from bodies that blew up.
  for (Vector2 origin : {Vector2{3.0e7f, 3.0e7f}, Vector2{std::nanf(""), 0.0f}})
    for (float length : {0.001f, 0.3f}) {
      EXPECT_FALSE(Physics2D::Raycast(origin, Vector2::up(), length)) << origin.x << " " << length;
      EXPECT_TRUE(Physics2D::RaycastAll(origin, Vector2::right(), length).empty());
    }
}

TEST_F(QueriesTest, SolidBoundsSeeCollidersMadeSinceTheLastStep) {
  // Like every other query, the solid-box gathering sees colliders made this frame (a particle
  // spray must not fall through a floor built in the same frame).
  std::vector<Bounds2D> boxes;
  Physics2D::SolidBoundsIn({{-300, -20}, {300, 60}}, LayerMask::GetMask("World"), boxes);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].max.y, 0.0f, 0.1f);
}

TEST_F(QueriesTest, QueriesOnFewLayersSeeEveryColliderChangeSinceTheLastQuery) {
  // Queries on the world's layer look at that layer's few fixtures, listed once and made again
  // when colliders change: each change below comes between two queries, with no physics step.
  const LayerMask worldLayer = LayerMask::GetMask("World");
  auto down = [&] { return Physics2D::Raycast({150, 100}, {0, -1}, 200, worldLayer); };
  ASSERT_EQ(down().collider, ground);

  BoxCollider2D* shelf = Ground({150, 30}, {20, 4});
  EXPECT_EQ(down().collider, shelf);
  EXPECT_NEAR(down().distance, 68.0f, 0.1f);
  EXPECT_EQ(Physics2D::OverlapCircle({150, 30}, 1, worldLayer), shelf);

  shelf->transform().SetPosition({150, 60});  // a static collider moved: its box is read anew
  EXPECT_NEAR(down().distance, 38.0f, 0.1f);
  EXPECT_EQ(Physics2D::OverlapPoint({150, 30}, worldLayer), nullptr);

  shelf->gameObject().SetLayer(LayerMask::NameToLayer("Player"));
  EXPECT_EQ(down().collider, ground);
  EXPECT_EQ(Physics2D::Raycast({150, 100}, {0, -1}, 200, LayerMask::GetMask("Player")).collider, shelf);
  shelf->gameObject().SetLayer(LayerMask::NameToLayer("World"));
  EXPECT_EQ(down().collider, shelf);

  // A body switched off keeps its fixtures but leaves the tree; queries pass it over.
  Rigidbody2D* crate = Box({150, 80}, {10, 10});
  crate->gameObject().SetLayer(LayerMask::NameToLayer("World"));
  EXPECT_EQ(down().rigidbody, crate);
  crate->SetSimulated(false);
  EXPECT_EQ(down().collider, shelf);
  // One fixture leaves the tree and one is made: the tree holds as many as before.
  crate->SetSimulated(true);
  EXPECT_EQ(down().rigidbody, crate);
  crate->SetSimulated(false);
  BoxCollider2D* ledge = Ground({150, 90}, {20, 4});
  EXPECT_EQ(down().collider, ledge);
  ledge->SetEnabled(false);
  EXPECT_EQ(down().collider, shelf);
  EXPECT_EQ(Physics2D::CircleCast({150, 100}, 2, {0, -1}, 200, worldLayer).collider, shelf);
  crate->SetSimulated(true);
  EXPECT_EQ(Physics2D::CircleCast({150, 100}, 2, {0, -1}, 200, worldLayer).rigidbody, crate);

  scene.Destroy(&shelf->gameObject());
  scene.Destroy(&crate->gameObject());
  scene.Tick(1.0f / 60.0f);  // both freed
  EXPECT_EQ(down().collider, ground);
  EXPECT_EQ(Physics2D::OverlapCircleAll({150, 40}, 30, worldLayer).size(), 0u);
}

TEST_F(QueriesTest, EachWorldIsAskedAboutItsOwnColliders) {
  const LayerMask worldLayer = LayerMask::GetMask("World");
  ASSERT_EQ(Physics2D::Raycast({0, 100}, {0, -1}, 200, worldLayer).collider, ground);
  {
    Scene other;
    PhysicsWorld& otherWorld = PhysicsWorld::Of(other);
    otherWorld.MakeActive();
    EXPECT_FALSE(Physics2D::Raycast({0, 100}, {0, -1}, 200, worldLayer));
    GameObject* o = other.CreateGameObject("OtherGround");
    o->SetLayer(LayerMask::NameToLayer("World"));
    o->transform().SetPosition({0, 50});
    o->AddComponent<BoxCollider2D>()->SetSize({100, 10});
    RaycastHit2D hit = Physics2D::Raycast({0, 100}, {0, -1}, 200, worldLayer);
    ASSERT_TRUE(hit);
    EXPECT_NE(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 45.0f, 0.1f);
  }
  // The other world is gone; a new one made in its place knows none of its colliders.
  {
    Scene third;
    PhysicsWorld::Of(third).MakeActive();
    EXPECT_FALSE(Physics2D::Raycast({0, 100}, {0, -1}, 200, worldLayer));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 50}, 10, worldLayer), nullptr);
  }
  world.MakeActive();
  EXPECT_EQ(Physics2D::Raycast({0, 100}, {0, -1}, 200, worldLayer).collider, ground);
}

TEST_F(QueriesTest, ShortLayerListsAndTheTreeGiveTheSameAnswers) {
  // Sixty balls on the limbs' layer, far from every query below, make the tree answer any mask
  // that takes them in; the world's layer alone is answered from its short list. Added to the
  // mask, the balls change nothing, so both answers must match exactly.
  for (int i = 0; i < 60; ++i) {
    Rigidbody2D* ball = Ball({2000.0f + 12.0f * static_cast<float>(i), 500}, 5);
    ball->gameObject().SetLayer(LayerMask::NameToLayer("Limb"));
  }
  Ground({-30, 20}, {20, 20}, "World");
  Ground({30, 24}, {16, 16}, "World")->transform().SetRotation(30);
  auto* round = Object("Round", {0, 60});
  round->SetLayer(LayerMask::NameToLayer("World"));
  round->AddComponent<CircleCollider2D>()->SetRadius(6);

  const LayerMask few = LayerMask::GetMask("World");
  const LayerMask many = LayerMask::GetMask({"World", "Limb"});
  auto same = [](const std::vector<RaycastHit2D>& a, const std::vector<RaycastHit2D>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].collider, b[i].collider) << i;
      EXPECT_EQ(a[i].point, b[i].point) << i;
      EXPECT_EQ(a[i].normal, b[i].normal) << i;
      EXPECT_EQ(a[i].centroid, b[i].centroid) << i;
      EXPECT_EQ(a[i].distance, b[i].distance) << i;
    }
  };
  struct Ray {
    Vector2 from, dir;
    float length;
  };
  const Ray rays[] = {
      {{-100, 20}, {1, 0}, 300},    // through both boxes and on
      {{-30, 20}, {1, 0}, 100},     // from inside the first box
      {{0, 100}, {0, -1}, 200},     // the circle, then the ground
      {{-20, 30}, {1, 0}, 40},      // along the first box's top edge
      {{6, 60}, {0, -1}, 30},       // grazing the circle's side
      {{-100, 0.01f}, {1, 0}, 300}, // along the ground's top
      {{0, 100}, {1, 0}, 100},      // nothing
      {{10, -3}, {0, 1}, 0.0001f},  // too short to leave the ground it starts in
  };
  for (const Ray& r : rays) {
    SCOPED_TRACE(::testing::Message() << "from " << r.from.x << "," << r.from.y);
    same(Physics2D::RaycastAll(r.from, r.dir, r.length, few), Physics2D::RaycastAll(r.from, r.dir, r.length, many));
    same({Physics2D::Raycast(r.from, r.dir, r.length, few)}, {Physics2D::Raycast(r.from, r.dir, r.length, many)});
    for (float radius : {0.5f, 4.0f})
      same(Physics2D::CircleCastAll(r.from, radius, r.dir, r.length, few),
           Physics2D::CircleCastAll(r.from, radius, r.dir, r.length, many));
    EXPECT_EQ(Physics2D::OverlapCircleAll(r.from, 12, few), Physics2D::OverlapCircleAll(r.from, 12, many));
    EXPECT_EQ(Physics2D::OverlapPointAll(r.from, few), Physics2D::OverlapPointAll(r.from, many));
    EXPECT_EQ(Physics2D::OverlapBoxAll(r.from, {30, 8}, 20, few), Physics2D::OverlapBoxAll(r.from, {30, 8}, 20, many));
  }
  // The solid boxes near the pieces: the same boxes, whatever order each gathering has.
  auto boxes = [](LayerMask mask) {
    std::vector<Bounds2D> out;
    Physics2D::SolidBoundsIn({{-300, -50}, {300, 200}}, mask, out);
    std::vector<std::array<float, 4>> corners;
    for (const Bounds2D& b : out) corners.push_back({b.min.x, b.min.y, b.max.x, b.max.y});
    std::sort(corners.begin(), corners.end());
    return corners;
  };
  EXPECT_EQ(boxes(few).size(), 4u);
  EXPECT_EQ(boxes(few), boxes(many));
  round->AddComponent<Rigidbody2D>()->SetSimulated(false);  // out of the tree: no box
  EXPECT_EQ(boxes(few).size(), 3u);
  EXPECT_EQ(boxes(few), boxes(many));
}

TEST_F(QueriesTest, HitsAtTheSameDistanceComeInCreationOrder) {
  // Three colliders the cast starts inside, all at distance 0, made in a known order.
  BoxCollider2D* first = Ground({0, 50}, {10, 10});
  BoxCollider2D* second = Ground({2, 50}, {10, 10});
  BoxCollider2D* third = Ground({-2, 50}, {10, 10});
  for (auto* query : {+[] { return Physics2D::RaycastAll({0, 50}, {1, 0}, 100); },
                      +[] { return Physics2D::CircleCastAll({0, 50}, 1, {1, 0}, 100); }}) {
    const std::vector<RaycastHit2D> hits = query();
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
    EXPECT_EQ(hits[2].collider, third);
  }
}
