// Clearing a scene while the physics world still holds work for its colliders: colliders made
// but not yet built, colliders going away, contacts whose end is not yet delivered, joints
// waiting for their body. The world must let go of all of it, and the scene must go on working
// (scenarios clear their scene and build the next one in it).
#include "PhysicsTestScene.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace engine::testing {
namespace {

struct ContactCounter : Component {
  int enters = 0, exits = 0;
  bool wantsUpdates() const override { return false; }
  void OnCollisionEnter(Collision2D&) override { ++enters; }
  void OnCollisionExit(Collision2D&) override { ++exits; }
};

struct SceneClearTest : PhysicsTest {
  // After a clear the same scene still simulates: a box dropped on a ground comes to rest on it.
  void ExpectTheSceneStillSimulates() {
    Ground();
    Rigidbody2D* box = Box({0, 30});
    auto* counter = box->gameObject().AddComponent<ContactCounter>();
    Steps(120);
    EXPECT_NEAR(box->position().y, 5.0f, 0.5f);
    EXPECT_EQ(counter->enters, 1);
  }
};

TEST_F(SceneClearTest, CollidersWaitingToBeBuiltOrToGoAreForgotten) {
  Ground();
  Rigidbody2D* settled = Box({0, 5});
  Steps(10);
  // Made but not yet in the world (built at the next flush).
  for (int i = 0; i < 3; ++i) Box({20.0f * i, 40});
  Ball({-30, 40})->gameObject().AddComponent<CircleCollider2D>()->SetRadius(2);
  // Changed (rebuilt at the next flush) and going away (removed at the end of the frame).
  settled->GetComponent<BoxCollider2D>()->SetSize({12, 12});
  Destroy(&settled->gameObject());
  Box({50, 40})->GetComponent<BoxCollider2D>()->SetEnabled(false);
  scene.Clear();
  EXPECT_TRUE(world.bodies().empty());
  ExpectTheSceneStillSimulates();
}

TEST_F(SceneClearTest, ContactsWhoseEndIsNotYetDeliveredAreDropped) {
  Ground();
  Rigidbody2D* a = Box({0, 5});
  Rigidbody2D* b = Box({0, 16});
  a->gameObject().AddComponent<ContactCounter>();
  b->gameObject().AddComponent<ContactCounter>();
  Steps(30);
  // Their contacts end outside a step: the exits wait for the frame's late update.
  Destroy(&a->gameObject());
  b->GetComponent<BoxCollider2D>()->SetEnabled(false);
  scene.Clear();
  scene.Tick(1.0f / 60.0f);  // a late update with nothing left to tell
  ExpectTheSceneStillSimulates();
}

TEST_F(SceneClearTest, JointsWaitingForTheirBodiesAreForgotten) {
  Rigidbody2D* anchor = Box({0, 20});
  anchor->SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D* swing = Box({10, 20});
  auto* hinge = swing->gameObject().AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(anchor);
  Rigidbody2D* late = Box({30, 20});
  late->gameObject().AddComponent<HingeJoint2D>()->SetConnectedBody(swing);
  scene.Clear();
  ExpectTheSceneStillSimulates();
}

}  // namespace
}  // namespace engine::testing
