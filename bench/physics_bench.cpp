// Cost of one physics step through the engine's layer (a scene of objects with Rigidbody2D,
// BoxCollider2D and HingeJoint2D components, transforms synced, contact hooks dispatched) next
// to the same bodies and joints stepped in raw Box2D. Ten chains of twenty links, each pinned
// to the world at one end and started level, swing down and drape over a ground box; sleeping
// is off so that every step does the same work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr int kChains = 10;
constexpr int kLinks = 20;
constexpr float kLinkLength = 8.0f;  // game units
constexpr float kLinkWidth = 2.0f;
constexpr float kUnitsPerMeter = 10.0f;
constexpr float kDt = 1.0f / 60.0f;

// Far enough apart that the chains never start inside one another.
engine::Vector2 ChainOrigin(int chain) { return {-850.0f + 170.0f * static_cast<float>(chain), 100.0f}; }
const engine::Vector2 kGroundCentre{0, -40};
const engine::Vector2 kGroundSize{2000, 20};

// Lets the chains settle into a tangle first, so that the measured steps have contacts.
constexpr int kWarmUpSteps = 120;

void BuildOurs(engine::Scene& scene) {
  using namespace engine;
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  world.SetAllowSleeping(false);
  GameObject* ground = scene.CreateGameObject("Ground");
  ground->transform().SetPosition(kGroundCentre);
  ground->AddComponent<BoxCollider2D>()->SetSize(kGroundSize);
  for (int c = 0; c < kChains; ++c) {
    Rigidbody2D* previous = nullptr;
    for (int i = 0; i < kLinks; ++i) {
      GameObject* o = scene.CreateGameObject("Link");
      o->transform().SetPosition(ChainOrigin(c) + Vector2{kLinkLength * (static_cast<float>(i) + 0.5f), 0});
      o->AddComponent<BoxCollider2D>()->SetSize({kLinkLength, kLinkWidth});
      auto* rb = o->AddComponent<Rigidbody2D>();
      auto* hinge = o->AddComponent<HingeJoint2D>();
      hinge->SetAnchor({-kLinkLength * 0.5f, 0});
      if (previous) hinge->SetConnectedBody(previous);
      previous = rb;
    }
  }
  for (int i = 0; i < kWarmUpSteps; ++i) scene.FixedStep();
}

// The same world made directly, in the order the engine makes it (bodies as their components
// are enabled; the ground's static body, the fixtures and the joints at the first flush), with
// the same unit conversions, so that both simulations do identical work step for step.
constexpr float kMeters = 1.0f / kUnitsPerMeter;
b2Vec2 Meters(engine::Vector2 v) { return {v.x * kMeters, v.y * kMeters}; }

void BuildRaw(b2World& world) {
  world.SetAllowSleeping(false);
  b2BodyDef groundDef;
  b2Body* pin = world.CreateBody(&groundDef);  // what joints without a connected body hold on to
  std::vector<b2Body*> links;
  std::vector<engine::Vector2> positions;
  for (int c = 0; c < kChains; ++c)
    for (int i = 0; i < kLinks; ++i) {
      engine::Vector2 p = ChainOrigin(c) + engine::Vector2{kLinkLength * (static_cast<float>(i) + 0.5f), 0};
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = Meters(p);
      bd.angularDamping = 0.05f;  // the component's default angular drag
      links.push_back(world.CreateBody(&bd));
      positions.push_back(p);
    }
  b2BodyDef floorDef;
  floorDef.position = Meters(kGroundCentre);
  b2Body* floor = world.CreateBody(&floorDef);
  auto addBox = [](b2Body* body, engine::Vector2 size) {
    engine::Vector2 h = size * 0.5f;
    b2Vec2 corners[4] = {Meters({-h.x, -h.y}), Meters({h.x, -h.y}), Meters({h.x, h.y}), Meters({-h.x, h.y})};
    b2PolygonShape box;
    box.Set(corners, 4);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
  };
  addBox(floor, kGroundSize);
  for (b2Body* link : links) addBox(link, {kLinkLength, kLinkWidth});
  for (size_t k = 0; k < links.size(); ++k) {
    bool first = k % kLinks == 0;
    b2Body* other = first ? pin : links[k - 1];
    b2Vec2 anchor = Meters(positions[k] + engine::Vector2{-kLinkLength * 0.5f, 0});
    b2RevoluteJointDef jd;
    jd.bodyA = links[k];
    jd.bodyB = other;
    jd.localAnchorA = links[k]->GetLocalPoint(anchor);
    jd.localAnchorB = other->GetLocalPoint(anchor);
    jd.referenceAngle = other->GetAngle() - links[k]->GetAngle();
    world.CreateJoint(&jd);
  }
  for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kDt, 8, 3);
}

void BM_PhysicsStep_EngineLayer(benchmark::State& state) {
  engine::Time::Reset();
  engine::Scene scene("bench");
  BuildOurs(scene);
  for (auto _ : state) scene.FixedStep();
  auto& world = engine::PhysicsWorld::Of(scene);
  state.counters["bodies"] = static_cast<double>(world.bodies().size());
  state.counters["contacts"] = world.b2().GetContactCount();
}

// The physics layer alone: the world's step without the scene's FixedUpdate pass.
void BM_PhysicsStep_WorldOnly(benchmark::State& state) {
  engine::Time::Reset();
  engine::Scene scene("bench");
  BuildOurs(scene);
  auto& world = engine::PhysicsWorld::Of(scene);
  for (auto _ : state) world.Step(kDt);
  state.counters["bodies"] = static_cast<double>(world.bodies().size());
  state.counters["contacts"] = world.b2().GetContactCount();
}

void BM_PhysicsStep_RawBox2D(benchmark::State& state) {
  b2World world(Meters({0, -98.1f}));
  BuildRaw(world);
  for (auto _ : state) world.Step(kDt, 8, 3);
  state.counters["bodies"] = world.GetBodyCount() - 2;
  state.counters["contacts"] = world.GetContactCount();
}

BENCHMARK(BM_PhysicsStep_RawBox2D)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsStep_EngineLayer)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PhysicsStep_WorldOnly)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
}  // namespace
