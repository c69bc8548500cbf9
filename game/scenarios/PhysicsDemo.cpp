/*
 * Builds a small physics playground and boils its state down to a few numbers, so that two runs
 * can be compared by one digest. BuildPhysicsDemo fills a scene with a fixed ground, loose boxes
 * and balls and a hinged chain. PhysicsDemoSummary then walks the scene's rigidbodies and reads
 * them without changing anything. The scenario joins the two: it builds into its context's scene,
 * runs it in slices of at most one second, emits a progress line after each and returns the last
 * summary as its result.
 */
#include "game/scenarios/PhysicsDemo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"

namespace demos {
using namespace engine;

namespace {
// With the links these make 34 rigidbodies: 12 boxes, 12 balls and 10 links.
constexpr int kBoxes = 12;
constexpr int kBalls = 12;
constexpr int kLinks = 10;
// A body counts as at rest below these speeds (units/s, degrees/s).
constexpr float kRestSpeed = 1.0f;
// Both limits must hold for a body that is awake: one standing still but turning at 6 degrees/s is
// not at rest.
constexpr float kRestSpin = 5.0f;

void Look(GameObject& o, const char* shape, Vector2 size, Color color) {
  auto* sr = o.AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Of(shape);
  sr->size = size;
  sr->color = color;
}

void BuildGround(Scene& scene) {
  // A valley between two raised ends, with a ledge on the right: concave on purpose.
  std::vector<Vector2> outline = {{-200, -60}, {200, -60}, {200, 60}, {185, 60}, {170, 10},
                                  {120, 10},   {110, 20},  {60, -10}, {0, -25},  {-70, -5},
                                  {-170, 20},  {-185, 60}, {-200, 60}};
  GameObject* ground = scene.CreateGameObject("Ground");
  // The max turns a negative answer for an unknown layer name into layer 0, so the index is never
  // below zero.
  ground->SetLayer(std::max(0, LayerMask::NameToLayer("World")));
  // The ground gets a collider but no Rigidbody2D, so the summary, which walks rigidbodies, never
  // counts or hashes it. The line below takes the same outline, so the drawn edge matches the
  // collider.
  ground->AddComponent<PolygonCollider2D>()->SetPath(0, outline);
  auto* line = ground->AddComponent<LineRenderer>();
  line->SetPositions(outline);
  line->loop = true;
  line->startWidth = line->endWidth = 2.0f;
  line->startColor = line->endColor = Color::FromHex(0x6B8F71);
}

void BuildBox(Scene& scene, int i) {
  // The draws advance the shared random sequence: adding, removing or reordering one changes the
  // size or place of everything built after it, and with that the digest.
  Vector2 size{Random::Range(6.0f, 14.0f), Random::Range(6.0f, 14.0f)};
  GameObject* o = scene.CreateGameObject("Box" + std::to_string(i));
  o->transform().SetPositionAndRotation({Random::Range(-150.0f, 150.0f), Random::Range(60.0f, 220.0f)},
                                        Random::Range(0.0f, 90.0f));
  o->AddComponent<BoxCollider2D>()->SetSize(size);
  o->AddComponent<Rigidbody2D>();
  Look(*o, "square", size, Color::FromHex(0xE8A33D));
}

void BuildBall(Scene& scene, int i) {
  float r = Random::Range(3.0f, 7.0f);
  GameObject* o = scene.CreateGameObject("Ball" + std::to_string(i));
  o->transform().SetPosition({Random::Range(-150.0f, 150.0f), Random::Range(60.0f, 220.0f)});
  auto* c = o->AddComponent<CircleCollider2D>();
  c->SetRadius(r);
  c->SetSharedMaterial({0.4f, 0.3f});
  o->AddComponent<Rigidbody2D>();
  // The sprite's size is a full width while the collider takes a radius, hence 2 * r.
  Look(*o, "circle", {2 * r, 2 * r}, Color::FromHex(0x3DB8C8));
}

void BuildChain(Scene& scene) {
  // Links of equal mass, hinged end to end, dropped flat.
  const Vector2 linkSize{10, 3};
  // Above the boxes and balls, which start no higher than 220. Links are 10 apart, so the last
  // one's centre lies 90 to the right of the first: between 10 and 70, still over the valley.
  Vector2 start{Random::Range(-80.0f, -20.0f), 240};
  Rigidbody2D* previous = nullptr;
  for (int i = 0; i < kLinks; ++i) {
    GameObject* o = scene.CreateGameObject("Link" + std::to_string(i));
    o->transform().SetPosition(start + Vector2{linkSize.x * static_cast<float>(i), 0});
    o->AddComponent<BoxCollider2D>()->SetSize(linkSize);
    auto* rb = o->AddComponent<Rigidbody2D>();
    Look(*o, "capsule", linkSize, Color::FromHex(0xB0B4BF));
    // The first link has nothing to hang on, so 10 links make 9 hinges. The anchor at -5 is the
    // link's left end, which is also the right end of the previous link, since their centres are
    // 10 apart.
    if (previous) {
      auto* hinge = o->AddComponent<HingeJoint2D>();
      hinge->SetAnchor({-linkSize.x * 0.5f, 0});
      hinge->SetConnectedBody(previous);
    }
    previous = rb;
  }
}

// Feeds the four bytes of the float's bit pattern into the hash, lowest byte first. Bits are
// compared, not values, so 0.0 and -0.0 give different digests and the smallest drift in a run
// shows. Overflow in the unsigned product simply wraps.
uint64_t Mix(uint64_t h, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xFFu;
    h *= 1099511628211ull;  // FNV-1a
  }
  return h;
}
}  // namespace

void BuildPhysicsDemo(Scene& scene) {
  PhysicsWorld::Of(scene);
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 50});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 72;
  BuildGround(scene);
  for (int i = 0; i < kBoxes; ++i) BuildBox(scene, i);
  for (int i = 0; i < kBalls; ++i) BuildBall(scene, i);
  BuildChain(scene);
}

Json PhysicsDemoSummary(Scene& scene) {
  uint64_t hash = 1469598103934665603ull;
  int bodies = 0, atRest = 0, lost = 0;
  // Creation order: the same for every run of the same build.
  for (Rigidbody2D* rb : scene.FindObjectsOfType<Rigidbody2D>()) {
    if (rb->bodyType() != RigidbodyType2D::Dynamic) continue;
    ++bodies;
    Vector2 p = rb->position(), v = rb->velocity();
    // A sleeping body counts whatever its speeds are. An awake one with a NaN speed does not,
    // because comparisons with NaN are false.
    if (rb->IsSleeping() || (v.magnitude() < kRestSpeed && std::fabs(rb->angularVelocity()) < kRestSpin))
      ++atRest;
    for (float f : {p.x, p.y, rb->rotation(), v.x, v.y, rb->angularVelocity()}) {
      hash = Mix(hash, f);
      // Counts bad numbers, not bodies: a body whose x and y are both NaN adds 2. Only zero or not
      // zero matters below.
      if (!std::isfinite(f)) ++lost;
    }
  }
  // Sixteen hex digits for 64 bits, padded with zeros, and the closing null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
  const int steps = world ? world->stepCount() : 0;
  // The demo shows the pile falling and settling: every body still simulated and finite.
  return {{"bodies", bodies},
          {"atRest", atRest},
          {"steps", steps},
          {"hash", hex},
          {"ok", bodies > 0 && steps > 0 && lost == 0}};
}

void RegisterPhysicsDemo() {
  Registry::RegisterScene("physics-demo",
                          [](Scene& scene, const LaunchOptions&) { BuildPhysicsDemo(scene); });
  Registry::RegisterScenario("physics-demo", [](ScenarioContext& ctx) {
    BuildPhysicsDemo(ctx.scene());
    float seconds = std::max(0.0f, ctx.SecondsOr(5));
    for (float t = 0; t < seconds;) {
      // The last slice is cut to what remains: 2.5 seconds run as 1, 1 and 0.5. Zero or negative
      // seconds skip the loop and return the summary of the scene as built.
      float chunk = std::min(1.0f, seconds - t);
      ctx.RunFor(chunk);
      t += chunk;
      Json s = PhysicsDemoSummary(ctx.scene());
      ctx.Emit({{"t", t}, {"atRest", s["atRest"]}, {"bodies", s["bodies"]}});
    }
    return PhysicsDemoSummary(ctx.scene());
  });
}

}  // namespace demos
