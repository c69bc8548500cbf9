#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsGround.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PhysicsParticleCollisionWorld.h"

using namespace engine;

namespace {
// Records the particle collisions its object receives, with the events of each.
struct CollisionRecorder : Component {
  std::vector<std::string> others;
  std::vector<ParticleCollisionEvent> firstEvents;
  int eventsSeen = 0;
  void OnParticleCollision(GameObject& other) override {
    others.push_back(other.name);
    if (auto* ps = GetComponent<ParticleSystem>()) {
      std::vector<ParticleCollisionEvent> events;
      eventsSeen += ps->GetCollisionEvents(other, events);
      if (firstEvents.empty()) firstEvents = events;
    }
  }
};

// The physics adapter, counting the sweeps it is asked to cast.
struct CountingWorld : PhysicsParticleCollisionWorld {
  int casts = 0;
  using PhysicsParticleCollisionWorld::PhysicsParticleCollisionWorld;
  bool CircleCast(Vector2 from, Vector2 to, float radius, int layerMask, ParticleCollisionHit& hit,
                  std::span<const GameObject* const> passThrough) override {
    ++casts;
    return PhysicsParticleCollisionWorld::CircleCast(from, to, radius, layerMask, hit, passThrough);
  }
};

struct ParticleCollisionTest : ::testing::Test {
  rendertest::PhysicsSettingsScope settings;
  Scene scene;

  void SetUp() override {
    Time::Reset();
    Random::InitState(3);
    rendertest::MakePhysicsWorld(scene);
  }
  GameObject* Ground(const std::string& name, Vector2 pos, Vector2 size, const std::string& layer = "World",
                     bool trigger = false) {
    return rendertest::StaticBox(scene, name, pos, size, layer, trigger);
  }
  // A spray falling straight down from 40 units above the ground's top.
  ParticleSystem* Spray(float bounce, float lifetimeLoss) {
    Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject("blood");
    o->transform().SetPosition({0, 40});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 5.0f;
    ps->main.startSize = 1.0f;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->collision.enabled = true;
    ps->collision.collidesWith = rendertest::LayerBit("World");
    ps->collision.bounce = bounce;
    ps->collision.dampen = 0.0f;
    ps->collision.lifetimeLoss = lifetimeLoss;
    o->AddComponent<CollisionRecorder>();
    return ps;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
  }
};
}  // namespace

TEST_F(ParticleCollisionTest, HitsReachTheEffectsComponentsWithPointNormalVelocityAndCollider) {
  GameObject* ground = Ground("ground", {0, -5}, {200, 10});
  auto* groundRecorder = ground->AddComponent<CollisionRecorder>();
  ParticleSystem* ps = Spray(0.0f, 1.0f);
  ParticleEmitParams down;
  down.velocity = Vector2{0, -120};
  ps->Emit(down, 3);
  Run(30);
  auto* rec = ps->GetComponent<CollisionRecorder>();
  ASSERT_FALSE(rec->others.empty());
  EXPECT_EQ(rec->others[0], "ground");
  EXPECT_EQ(rec->eventsSeen, 3);
  ASSERT_EQ(rec->firstEvents.size(), 3u);
  const ParticleCollisionEvent& e = rec->firstEvents[0];
  EXPECT_NEAR(e.intersection.y, 0.0f, 0.1f);
  EXPECT_NEAR(e.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(e.velocity.y, -120.0f, 1e-3f);  // the speed it hit with (no gravity on this effect)
  EXPECT_EQ(e.colliderComponent.get(), rendertest::ColliderOf(*ground));
  EXPECT_EQ(ps->particleCount(), 0);             // all life lost on the hit
  ASSERT_FALSE(groundRecorder->others.empty());  // the collider's object hears of it too
  EXPECT_EQ(groundRecorder->others[0], "blood");
}

TEST_F(ParticleCollisionTest, ParticlesBounceOnlyOffTheLayersTheyCollideWith) {
  Ground("ground", {0, -5}, {200, 10});
  Ground("glass", {0, 20}, {200, 2}, "Player");  // not on the mask: passed through
  ParticleSystem* ps = Spray(0.5f, 0.0f);
  ParticleEmitParams down;
  down.velocity = Vector2{0, -100};
  ps->Emit(down, 1);
  Run(40);
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_GT(parts[0].position.y, 0.0f);  // above the ground, never through it
  auto* rec = ps->GetComponent<CollisionRecorder>();
  ASSERT_FALSE(rec->firstEvents.empty());
  EXPECT_EQ(rec->others[0], "ground");
  // A bounce keeps half the speed into the surface, pointing away from it.
  ps->Clear();
  ps->Emit(down, 1);
  for (int i = 0; i < 40; ++i) {
    Run(1);
    ps->GetParticles(parts);
    if (!parts.empty() && parts[0].velocity.y > 0) break;
  }
  ASSERT_FALSE(parts.empty());
  EXPECT_GT(parts[0].velocity.y, 40.0f);
  EXPECT_LT(parts[0].velocity.y, 60.0f);
}

TEST_F(ParticleCollisionTest, TriggerCollidersAreNotHit) {
  Ground("zone", {0, -5}, {200, 10}, "World", true);
  ParticleSystem* ps = Spray(0.5f, 1.0f);
  ParticleEmitParams down;
  down.velocity = Vector2{0, -100};
  ps->Emit(down, 2);
  Run(40);
  EXPECT_TRUE(ps->GetComponent<CollisionRecorder>()->others.empty());
  EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleCollisionTest, PassThroughObjectsLetParticlesOutOfTheirCollidersAndOnToWhatIsBeyond) {
  // A spray starts inside a box (a child of "shooter") with the ground 40 units below.
  GameObject* shooter = scene.CreateGameObject("shooter");
  shooter->transform().SetPosition({0, 40});
  GameObject* shell = Ground("shell", {0, 40}, {10, 10});
  shell->transform().SetParent(&shooter->transform(), true);
  Ground("ground", {0, -5}, {200, 10});
  GameObject* bystander = scene.CreateGameObject("bystander");
  struct Case {
    const char* name;
    std::vector<GameObject*> passThrough;
    const char* firstHit;
  };
  const Case cases[] = {
      {"none", {}, "shell"},
      {"someone else", {bystander}, "shell"},
      {"the box itself", {shell}, "ground"},
      {"the box's parent", {shooter}, "ground"},
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = Spray(0.0f, 1.0f);
    for (GameObject* o : c.passThrough) ps->collision.passThrough.emplace_back(o);
    ParticleEmitParams down;
    down.velocity = Vector2{0, -120};
    ps->Emit(down, 2);
    Run(40);
    const auto& others = ps->GetComponent<CollisionRecorder>()->others;
    ASSERT_FALSE(others.empty()) << c.name;
    EXPECT_EQ(others.front(), c.firstHit) << c.name;
    EXPECT_EQ(std::count(others.begin(), others.end(), "shell") > 0, std::string(c.firstHit) == "shell")
        << c.name;
    scene.Destroy(&ps->gameObject());
    Run(1);
  }
}

// Only particles whose sweep comes near a collider are swept through the physics world; the
// rest fly on untested, and the near ones still land.
TEST_F(ParticleCollisionTest, OnlySweepsNearAColliderAreCast) {
  Ground("ground", {0, -5}, {200, 10});
  ParticleSystem* ps = Spray(0.0f, 1.0f);
  auto counting = std::make_unique<CountingWorld>(scene);
  CountingWorld* world = counting.get();
  scene.System<ParticleCollisionSystem>().SetWorld(std::move(counting));
  ParticleEmitParams down, high;
  down.velocity = Vector2{0, -120};
  high.position = Vector2{0, 400};
  high.velocity = Vector2{60, 0};
  ps->Emit(down, 3);
  ps->Emit(high, 50);
  Run(30);
  EXPECT_EQ(ps->GetComponent<CollisionRecorder>()->eventsSeen, 3);
  EXPECT_EQ(ps->particleCount(), 50) << "the landed ones lose their lifetime, the high ones fly on";
  EXPECT_GT(world->casts, 0);
  EXPECT_LT(world->casts, 3 * 30) << "the 50 high particles are never cast";

  // An effect of one particle is its own area: far from the ground it is never cast, near it
  // it lands.
  ParticleSystem* single = Spray(0.0f, 1.0f);
  world->casts = 0;
  single->Emit(high, 1);
  Run(10);
  EXPECT_EQ(world->casts, 0);
  single->Clear();
  single->Emit(down, 1);
  Run(30);
  EXPECT_GT(world->casts, 0);
  EXPECT_EQ(single->GetComponent<CollisionRecorder>()->eventsSeen, 1);
}

// The colliders near the effects are gathered once per frame and step for all of them: two
// sprays in one frame both land, and a floor that appears later, or one moved under a spray
// between frames, is seen from the next frame on.
TEST_F(ParticleCollisionTest, EveryEffectSeesTheCollidersOfItsOwnFrame) {
  GameObject* ground = Ground("ground", {0, -5}, {40, 10});
  ParticleSystem* first = Spray(0.0f, 1.0f);
  ParticleSystem* second = Spray(0.0f, 1.0f);
  second->transform().SetPosition({300, 40});
  ParticleEmitParams down;
  down.velocity = Vector2{0, -120};
  first->Emit(down, 2);
  second->Emit(down, 2);
  Run(5);  // the first spray is over the ground, the second over nothing yet
  Ground("late", {300, -5}, {40, 10});
  Run(25);
  EXPECT_EQ(first->GetComponent<CollisionRecorder>()->eventsSeen, 2);
  EXPECT_EQ(second->GetComponent<CollisionRecorder>()->eventsSeen, 2) << "the floor made in between";

  ground->transform().SetPosition({-300, -5});
  ParticleSystem* third = Spray(0.0f, 1.0f);
  third->transform().SetPosition({-300, 40});
  third->Emit(down, 2);
  Run(30);
  EXPECT_EQ(third->GetComponent<CollisionRecorder>()->eventsSeen, 2) << "the floor moved under it";
}

// A stopped effect whose last particles died on a hit keeps no stale events: the next frame's
// queries find none, while the frame of the hit still reported them.
TEST_F(ParticleCollisionTest, AStoppedEffectForgetsItsHitsOnceItsParticlesAreGone) {
  GameObject* ground = Ground("ground", {0, -5}, {200, 10});
  ParticleSystem* ps = Spray(0.0f, 1.0f);
  ParticleEmitParams down;
  down.velocity = Vector2{0, -120};
  ps->Emit(down, 2);
  std::vector<ParticleCollisionEvent> events;
  int frames = 0;
  while (ps->particleCount() > 0 && frames++ < 60) Run(1);
  ASSERT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(ps->GetCollisionEvents(*ground, events), 2) << "the frame of the hit";
  Run(1);
  EXPECT_EQ(ps->GetCollisionEvents(*ground, events), 0) << "a frame later";
}

// A handler may step the effect again while its hits are being delivered: the outer delivery
// still reaches every object hit, and so does the inner one.
TEST_F(ParticleCollisionTest, AHandlerThatStepsTheEffectAgainDoesNotUpsetTheDelivery) {
  struct Restepper : Component {
    int calls = 0;
    void OnParticleCollision(GameObject&) override {
      if (calls++ == 0) GetComponent<ParticleSystem>()->Simulate(1.0f / 60.0f);
    }
  };
  GameObject* left = Ground("left", {-50, -5}, {20, 10});
  GameObject* right = Ground("right", {50, -5}, {20, 10});
  auto* leftRec = left->AddComponent<CollisionRecorder>();
  auto* rightRec = right->AddComponent<CollisionRecorder>();
  ParticleSystem* ps = Spray(0.0f, 1.0f);
  ps->gameObject().AddComponent<Restepper>();
  ParticleEmitParams down;
  down.velocity = Vector2{0, -120};
  for (float x : {-50.0f, 50.0f}) {
    down.position = Vector2{x, 40};
    ps->Emit(down, 1);
  }
  Run(30);
  EXPECT_EQ(leftRec->others, std::vector<std::string>{"blood"});
  EXPECT_EQ(rightRec->others, std::vector<std::string>{"blood"});
  EXPECT_EQ(ps->GetComponent<CollisionRecorder>()->others.size(), 2u);
}
