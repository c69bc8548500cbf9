#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// A chain root > arm > hand > finger with a mirrored, scaled and turned arm, and a second root
// to move things under. Every test reads the finger once (so its placement is kept), changes
// something above it, and checks the finger against the same chain built afresh with the change
// already made (whose placement has never been read).
struct Chain {
  Scene scene;
  Transform *root, *arm, *hand, *finger, *other;
  Chain() {
    auto make = [&](const char* name, Transform* parent) {
      Transform* t = &scene.CreateGameObject(name)->transform();
      if (parent) t->SetParent(parent, false);
      return t;
    };
    root = make("root", nullptr);
    arm = make("arm", root);
    hand = make("hand", arm);
    finger = make("finger", hand);
    other = make("other", nullptr);
    root->SetPosition({10, -4});
    root->SetRotation(20);
    arm->SetLocalPosition({3, 1});
    arm->SetLocalRotation(35);
    arm->SetLocalScale({-1.5f, 1});
    hand->SetLocalPosition({2, 0.5f});
    hand->SetLocalRotation(-70);
    finger->SetLocalPosition({1, 1});
    finger->SetLocalRotation(15);
    other->SetPosition({-30, 8});
    other->SetRotation(-110);
  }
};

struct Change {
  const char* what;
  std::function<void(Chain&)> apply;
};

void ExpectSamePlacement(const Transform& warm, const Transform& cold) {
  EXPECT_FLOAT_EQ(warm.position().x, cold.position().x);
  EXPECT_FLOAT_EQ(warm.position().y, cold.position().y);
  EXPECT_FLOAT_EQ(warm.rotation(), cold.rotation());
  EXPECT_FLOAT_EQ(warm.lossyScale().x, cold.lossyScale().x);
  EXPECT_FLOAT_EQ(warm.up().x, cold.up().x);
  EXPECT_FLOAT_EQ(warm.up().y, cold.up().y);
  const Vector2 p = warm.TransformPoint({0.7f, -2});
  const Vector2 q = cold.TransformPoint({0.7f, -2});
  EXPECT_FLOAT_EQ(p.x, q.x);
  EXPECT_FLOAT_EQ(p.y, q.y);
  const Vector2 back = warm.InverseTransformPoint(p);
  EXPECT_NEAR(back.x, 0.7f, 1e-4);
  EXPECT_NEAR(back.y, -2, 1e-4);
}

TEST(TransformTest, AChildReadBeforeItsParentsChangeFollowsEveryChange) {
  const Change changes[] = {
      {"root moved", [](Chain& c) { c.root->SetPosition({-7, 2}); }},
      {"root turned", [](Chain& c) { c.root->SetRotation(-45); }},
      {"root moved and turned", [](Chain& c) { c.root->SetPositionAndRotation({1, 1}, 170); }},
      {"arm unmirrored", [](Chain& c) { c.arm->SetLocalScale({1, 1}); }},
      {"hand moved in the arm", [](Chain& c) { c.hand->SetLocalPosition({-1, 4}); }},
      {"hand turned in the world", [](Chain& c) { c.hand->SetRotation(80); }},
      {"hand placed silently", [](Chain& c) { c.hand->SetWorldPoseSilently({5, 5}, 12); }},
      {"arm moved to the other root", [](Chain& c) { c.arm->SetParent(c.other, true); }},
      {"arm moved keeping its local pose", [](Chain& c) { c.arm->SetParent(c.other, false); }},
      {"hand taken out of the chain", [](Chain& c) { c.hand->SetParent(nullptr, true); }},
      {"hand detached", [](Chain& c) { c.hand->DetachSilently(); }},
      {"root put under the other", [](Chain& c) { c.root->SetParent(c.other, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Chain warm, cold;
    (void)warm.finger->position();  // keeps the placement of the whole chain
    (void)warm.hand->up();
    change.apply(warm);
    change.apply(cold);
    ExpectSamePlacement(*warm.finger, *cold.finger);
    ExpectSamePlacement(*warm.hand, *cold.hand);
    // A second change after reading again is followed too.
    (void)warm.finger->position();
    warm.root->SetLocalRotation(warm.root->localRotation() + 33);
    cold.root->SetLocalRotation(cold.root->localRotation() + 33);
    ExpectSamePlacement(*warm.finger, *cold.finger);
  }
}

}  // namespace

namespace {

// The world placement worked out from scratch by walking the chain, the way the kept placement
// must reproduce to the last bit: scales multiplied from the object up, and each level turned and
// offset by its parent's placement.
struct Placement {
  Vector2 position, scale;
  float rotation;
};
Placement FromScratch(const Transform& t) {
  Vector2 s = t.localScale();
  for (const Transform* p = t.parent(); p; p = p->parent()) s = s * p->localScale();
  if (!t.parent()) return {t.localPosition(), s, t.localRotation()};
  const Placement p = FromScratch(*t.parent());
  const float mirror = p.scale.x * p.scale.y < 0 ? -1.0f : 1.0f;
  const float r = p.rotation * Deg2Rad;
  const float c = std::cos(r), sn = std::sin(r);
  const Vector2 v = t.localPosition() * p.scale;
  return {p.position + Vector2{v.x * c - v.y * sn, v.x * sn + v.y * c}, s, p.rotation + mirror * t.localRotation()};
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

void ExpectExactly(const Transform& t, const std::string& where) {
  SCOPED_TRACE(where + " " + t.gameObject().name);
  const Placement want = FromScratch(t);
  EXPECT_EQ(Bits(t.position().x), Bits(want.position.x));
  EXPECT_EQ(Bits(t.position().y), Bits(want.position.y));
  EXPECT_EQ(Bits(t.rotation()), Bits(want.rotation));
  EXPECT_EQ(Bits(t.lossyScale().x), Bits(want.scale.x));
  EXPECT_EQ(Bits(t.lossyScale().y), Bits(want.scale.y));
  const float r = want.rotation * Deg2Rad;
  EXPECT_EQ(Bits(t.TransformVector({1, 0}).x), Bits(want.scale.x * std::cos(r)));
}

}  // namespace

// The kept placement skips work: children not read since their parent last changed are not
// visited again, the scale comes from the parent's while the chain has at most one scale other
// than +-1, and an unchanged rotation keeps its sine and cosine. A long run of random changes and
// reads over a small tree (scales of +-1 and others, mirrors, turns back to the same angle,
// reparenting) must read exactly what working it out from scratch gives after every step.
TEST(TransformTest, KeptPlacementIsExactlyTheFromScratchOneThroughRandomChanges) {
  Scene scene;
  const char* names[] = {"root", "other", "body", "thigh", "shin", "foot", "sprite"};
  std::vector<Transform*> t;
  for (const char* n : names) t.push_back(&scene.CreateGameObject(n)->transform());
  t[2]->SetParent(t[0], false);
  t[3]->SetParent(t[2], false);
  t[4]->SetParent(t[3], false);
  t[5]->SetParent(t[4], false);
  t[6]->SetParent(t[3], false);
  const Vector2 scales[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1.3f, 1.3f}, {-0.7f, 1.1f}, {2, 2}, {0.9f, -1}};
  // Start with three scales other than +-1 in one chain (where multiplying in another order
  // gives other bits) before the random part.
  t[0]->SetLocalScale({1.3f, 1.3f});
  t[2]->SetLocalScale({1.3f, 1.7f});
  t[3]->SetLocalScale({-0.7f, 0.9f});
  t[4]->SetLocalScale({1.7f, 0.3f});
  for (Transform* each : t) ExpectExactly(*each, "at the start");
  const float angles[] = {0, 17.5f, -90, 181.25f, 33.3f, -0.0f, 359.9f};
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 3000; ++step) {
    Transform& x = *t[pick(7)];
    const float a = angles[pick(7)];
    const Vector2 p{static_cast<float>(pick(21) - 10) * 0.37f, static_cast<float>(pick(21) - 10) * 0.53f};
    switch (pick(8)) {
      case 0: x.SetLocalPosition(p); break;
      case 1: x.SetLocalRotation(a); break;
      case 2: x.SetLocalScale(scales[pick(8)]); break;
      case 3: x.SetRotation(a); break;
      case 4: x.SetPositionAndRotation(p, a); break;
      case 5: x.SetWorldPoseSilently(p, a); break;
      case 6:
        if (&x != t[0] && &x != t[1]) x.SetParent(pick(2) ? t[1] : t[0], pick(2) == 0);
        break;
      default: break;  // only reads
    }
    // Read a few, so that some placements are kept and others stay stale across changes.
    for (int r = pick(3); r > 0; --r) ExpectExactly(*t[pick(7)], "step " + std::to_string(step));
    if (::testing::Test::HasFailure()) break;
  }
  for (Transform* each : t) ExpectExactly(*each, "at the end");
}

namespace {
// Writes down which objects were told of a placement change, in order.
struct PlacementRecorder : TransformListener {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void OnTransformSet() override { log->push_back(name); }
};

// Every listener of a subtree in the order a full walk (parent, then children in order) meets them.
void ListenersInOrder(const Transform& t, std::vector<std::string>& out) {
  if (t.listener()) out.push_back(t.gameObject().name);
  for (const Transform* c : t.children()) ListenersInOrder(*c, out);
}
}  // namespace

// Subtrees without a listener are not walked when a placement is set; which objects are told,
// and in what order, must stay exactly those of a full walk while listeners come and go and
// subtrees move, are detached and come back.
TEST(TransformTest, EveryListenerOfAMovedSubtreeIsToldInWalkOrder) {
  Scene scene;
  std::vector<std::string> log;
  constexpr int kCount = 9;
  std::vector<Transform*> t;
  std::vector<PlacementRecorder> rec(kCount);
  for (int i = 0; i < kCount; ++i) {
    t.push_back(&scene.CreateGameObject("n" + std::to_string(i))->transform());
    rec[i].log = &log;
    rec[i].name = "n" + std::to_string(i);
  }
  for (int i = 1; i < kCount; ++i) t[i]->SetParent(t[(i - 1) / 2], false);
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 2000; ++step) {
    const int i = pick(kCount);
    switch (pick(5)) {
      case 0: t[i]->SetListener(t[i]->listener() ? nullptr : &rec[i]); break;
      case 1: t[i]->SetListener(&rec[i]); break;  // set twice counts once
      case 2: t[i]->SetParent(pick(4) == 0 ? nullptr : t[pick(kCount)], pick(2) == 0); break;
      case 3:
        if (pick(4) == 0) t[i]->DetachSilently();
        break;
      default: break;
    }
    Transform& moved = *t[pick(kCount)];
    std::vector<std::string> want;
    ListenersInOrder(moved, want);
    log.clear();
    moved.SetLocalPosition(moved.localPosition() + Vector2{0.5f, 0});
    ASSERT_EQ(log, want) << "step " << step << ", moved " << moved.gameObject().name;
  }
  for (Transform* each : t) each->SetListener(nullptr);  // the recorders go before the scene
}
