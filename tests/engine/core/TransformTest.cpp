#include <gtest/gtest.h>

#include <functional>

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
