// The world half of the toolkit showcase: a small arena under a soft sky, two moving targets
// framed by the camera rig, a fountain whose drops bounce off the ground (and are counted),
// spark bursts, a web line and a glowing beam, and world labels.
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/TextMesh.h"
#include "game/scenarios/ToolkitShowcase.h"
#include "game/scenarios/ToolkitShowcasePhysics.h"

namespace demos {

using namespace engine;

namespace {

/// Moves its object around `center` on an ellipse of `radius`, `speed` turns per second.
struct Orbiter : Component {
  Vector2 center;
  Vector2 radius{60, 20};
  float speed = 0.1f;
  // An offset in turns, not radians: 0.5 starts on the opposite side of the ellipse.
  float phase = 0.0f;
  void Update() override {
    // Turns become radians here. At speed 0.1 and phase 0, time 2.5 s gives 0.25 turns, so a is
    // pi/2 and the object stands at center plus (0, radius.y).
    float a = (Time::time() * speed + phase) * 2 * kPi;
    transform().SetPosition(center + Vector2{std::cos(a) * radius.x, std::sin(a) * radius.y});
    // The tilt shares the sine of the height: 12 at the top of the ellipse, 0 level with the
    // center, -12 at the bottom.
    transform().SetRotation(std::sin(a) * 12.0f);
  }
};

/// Counts the particles of the effect on its object that hit anything, and shows the count.
struct HitCounter : Component {
  Ref<TextMesh> label;
  int hits = 0;
  void OnParticleCollision(GameObject& other) override {
    std::vector<ParticleCollisionEvent> events;
    // The event list is only an output buffer; the returned count is what adds up. The
    // ParticleSystem has to sit on this same object, otherwise hits stays as it is.
    if (auto* ps = GetComponent<ParticleSystem>()) hits += ps->GetCollisionEvents(other, events);
    if (label) label->text = "drops landed: " + std::to_string(hits);
  }
};

/// Keeps a web line from an anchor to a target and a beam from a target to the ground, wavy.
struct LineAnimator : Component {
  // The two fields work in opposite ways: web is the object the rope ends at, while the rope's
  // LineRenderer sits on this component's own object. beam is the object that carries the beam's
  // LineRenderer.
  Ref<GameObject> web;
  Ref<GameObject> beam;
  Vector2 anchor{-170, 70};
  // Orbiter moves the targets in Update; rebuilding the lines in the later pass lets them end at
  // the current positions instead of trailing behind.
  void LateUpdate() override {
    if (auto* l = GetComponent<LineRenderer>(); l && web) {
      // A slack rope: a shallow sag between the anchor and the target.
      Vector2 a = anchor, b = web->transform().position();
      std::vector<Vector2> pts;
      // Twelve steps need 13 points, so that t reaches both 0 and 1 and the rope touches anchor
      // and target.
      for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        // The sine is 0 at both ends and 1 halfway, so the ends stay put and the middle point, t =
        // 0.5, hangs 10 units below the straight line.
        pts.push_back(Vector2::Lerp(a, b, t) + Vector2{0, -10.0f * std::sin(t * kPi)});
      }
      l->SetPositions(pts);
    }
    if (beam) {
      auto* line = beam->GetComponent<LineRenderer>();
      // The beam starts at its parent, so the beam object has to be a child of the target it comes
      // from. Without a parent it starts at the world origin.
      Vector2 from = beam->transform().parent() ? beam->transform().parent()->position() : Vector2{};
      std::vector<Vector2> pts;
      for (int i = 0; i <= 16; ++i) {
        float t = static_cast<float>(i) / 16.0f;
        // The last factor t makes the sway grow from 0 at the target to at most 2.5 units at the
        // ground, which keeps the beam attached at its start. Subtracting the time term makes the
        // wave travel from the target downwards.
        float wave = std::sin(t * 9.0f - Time::time() * 14.0f) * 2.5f * t;
        // The far end lies 40 units to the right of the start at y = -70, the top edge of
        // BuildArena's ground: center -85 plus half of its height 30.
        pts.push_back(Vector2::Lerp(from, {from.x + 40, -70}, t) + Vector2{wave, 0});
      }
      if (line) line->SetPositions(pts);
    }
  }
};

/// Slides its children with the camera at a fraction of its movement (far hills move less).
struct Parallax : Component {
  float factor = 0.6f;
  Vector2 origin;
  // The resting place is read once, so a position set before Start counts and a later one is
  // overwritten by LateUpdate. Working from origin each time also keeps rounding errors from
  // adding up.
  void Start() override { origin = transform().position(); }
  void LateUpdate() override {
    if (Camera* cam = Camera::main(scene()))
      transform().SetPosition(origin + cam->transform().position() * factor);
  }
};

// pos is a world position even when a parent is given, so callers add the parent's position
// themselves, as Target does. Inside the body, the name in front of :: can only be a type or
// namespace, so Sprite::Of finds the engine's Sprite and not this function.
SpriteRenderer* Sprite(Scene& scene, GameObject* parent, const std::string& shape, Vector2 pos, Vector2 size,
                       Color color, int order, const std::string& layer = "Default") {
  GameObject* o = scene.CreateGameObject(shape, parent);
  o->transform().SetPosition(pos);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = Sprite::Of(shape);
  s->size = size;
  s->color = color;
  s->sortingOrder = order;
  s->sortingLayerName = layer;
  return s;
}

// Takes a world position, as Sprite does; a null parent makes a label that follows no object.
TextMesh* Label(Scene& scene, GameObject* parent, const std::string& text, Vector2 pos, float size,
                Color color) {
  GameObject* o = scene.CreateGameObject("label", parent);
  o->transform().SetPosition(pos);
  auto* t = o->AddComponent<TextMesh>();
  t->text = text;
  t->size = size;
  t->color = color;
  // The highest sorting order used in this scene, so that text stays in front of the sprites,
  // lines and particles.
  t->sortingOrder = 50;
  return t;
}

void BuildBackdrop(Scene& scene) {
  // Far and near hill silhouettes: two parallax layers of overlapping rounded shapes.
  GameObject* far = scene.CreateGameObject("Far Hills");
  // A higher factor looks farther away, because the layer keeps up with the camera. When the
  // camera moves 100 units, these hills move 70 with it and slip back only 30 on the screen, while
  // the near hills move 35 and slip back 65.
  far->AddComponent<Parallax>()->factor = 0.7f;
  for (int i = 0; i < 6; ++i) {
    // Centers run from x = -330 to 320 in steps of 130; the circles are 220 wide, so neighbours
    // overlap by 90 and the row has no gaps.
    auto* h = Sprite(scene, far, "circle", {-330.0f + 130.0f * static_cast<float>(i), -50.0f}, {220, 120},
                     Color::FromHex(0x3B4F78), 0, "Background");
    h->outlineWidth = 0;
  }
  GameObject* near = scene.CreateGameObject("Near Hills");
  near->AddComponent<Parallax>()->factor = 0.35f;
  for (int i = 0; i < 5; ++i) {
    // The same idea with steps of 150 and a width of 190: neighbours overlap by 40.
    auto* h = Sprite(scene, near, "cloud", {-280.0f + 150.0f * static_cast<float>(i), -62.0f}, {190, 90},
                     Color::FromHex(0x2A3A5E), 1, "Background");
    h->outlineWidth = 0;
  }
  for (int i = 0; i < 3; ++i) {
    // The clouds are children of the far layer and drift with it, yet order 2 draws them over both
    // rows of hills. i % 2 lifts only the middle one, giving heights 70, 85 and 70.
    auto* c = Sprite(scene, far, "cloud", {-200.0f + 190.0f * static_cast<float>(i), 70.0f + 15.0f * (i % 2)},
                     {70, 34}, Color(1, 1, 1, 0.5f), 2, "Background");
    c->outlineWidth = 0;
  }
}

void BuildArena(Scene& scene) {
  GameObject* ground = scene.CreateGameObject("Ground");
  ground->transform().SetPosition({0, -85});
  // The layer name has to match the one in BuildFountain's collision mask, or the drops no longer
  // land here. The ground gets no body, so it stays where it is.
  ShowcaseBox(*ground, {520, 30}, "World", false);
  auto* g = ground->AddComponent<SpriteRenderer>();
  g->sprite = Sprite::Of("platform");
  g->size = {520, 30};
  g->color = Color::FromHex(0x5E8C4A);
  // A thin strip from y = -74.5 to -69.5, which covers the ground's top edge at -70. Its position
  // is in world units although the ground is its parent.
  Sprite(scene, ground, "platform", {0, -72}, {520, 5}, Color::FromHex(0x86C26A), 1)->outlineWidth = 0;
  // A few crates that tumble onto the ground and catch drops.
  for (int i = 0; i < 3; ++i) {
    GameObject* crate = scene.CreateGameObject("Crate");
    // The crates start as a staircase at (60, -40), (76, -22) and (92, -4). The 18 units between
    // their heights keep the boxes apart even when tilted by up to 20 degrees.
    crate->transform().SetPosition(
        {60.0f + 16.0f * static_cast<float>(i), -40.0f + 18.0f * static_cast<float>(i)});
    crate->transform().SetRotation(10.0f * static_cast<float>(i));
    ShowcaseBox(*crate, {14, 14}, "World", true);
    auto* s = crate->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Of("crate");
    s->size = {14, 14};
    s->color = Color::FromHex(0xC9893F);
    s->sortingOrder = 5;
  }
}

// Returns the emitter's object, which BuildToolkitWorld hands on to its own caller.
GameObject* BuildFountain(Scene& scene) {
  GameObject* fx = scene.CreateGameObject("Fountain");
  fx->transform().SetPosition({-40, -68});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->main.startLifetime = MinMaxCurve(2.5f, 3.5f);
  ps->main.startSpeed = MinMaxCurve(80.0f, 120.0f);
  ps->main.startSize = MinMaxCurve(1.6f, 2.8f);
  ps->main.gravityModifier = 1.0f;
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->main.startColor = MinMaxGradient(Color::FromHex(0x7FE8FF), Color::FromHex(0x3A8CFF));
  // Well above what the fountain needs: 40 drops a second living at most 3.5 s make about 140 at a
  // time.
  ps->main.maxParticles = 400;
  ps->emission.rateOverTime = 40.0f;
  ps->shape.shapeType = ParticleSystemShapeType::Cone;
  ps->shape.angle = 22.0f;
  ps->shape.radius = 2.0f;
  ps->shape.rotation = 12.0f;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0.2f));
  ps->collision.enabled = true;
  // Ground and crates are both on this layer, so drops bounce off either and HitCounter counts
  // both.
  ps->collision.collidesWith = ShowcaseLayerBit("World");
  ps->collision.bounce = 0.35f;
  ps->collision.dampen = 0.25f;
  ps->collision.lifetimeLoss = 0.25f;
  ps->collision.minKillSpeed = 8.0f;
  ps->sortingOrder = 20;
  // Added to the emitter's own object because HitCounter looks for the ParticleSystem there.
  auto* counter = fx->AddComponent<HitCounter>();
  // The starting text repeats the format HitCounter writes, since the counter touches the label
  // only when something is hit. Change both together.
  counter->label = Label(scene, nullptr, "drops landed: 0", {-150, -58}, 6, Color::white());
  counter->label->gameObject().name = "Drops Label";
  return fx;
}

GameObject* Target(Scene& scene, const std::string& name, Color color, Vector2 center, Vector2 radius,
                   float speed, float phase) {
  GameObject* t = scene.CreateGameObject(name);
  auto* orbit = t->AddComponent<Orbiter>();
  orbit->center = center;
  orbit->radius = radius;
  orbit->speed = speed;
  orbit->phase = phase;
  // Run once by hand, after the four fields are set, so the target stands on its ellipse from the
  // start. At time 0, A (phase 0) is at (-40, -5) and B (phase 0.5) at (40, 5).
  orbit->Update();
  auto* body = t->AddComponent<SpriteRenderer>();
  body->sprite = Sprite::Of("spiderBody");
  body->size = {18, 15};
  body->color = color;
  body->sortingOrder = 30;
  // Eye and name are children placed by world offset from the body, so they move and tilt with the
  // orbit afterwards.
  Sprite(scene, t, "eye", t->transform().position() + Vector2{4, 3}, {5, 5}, Color::white(), 31);
  Label(scene, t, name, t->transform().position() + Vector2{0, 15}, 6, color);
  return t;
}

// A gets the trail and the web, B the sparks and the beam. Both targets must exist already,
// because the effects are made as their children or keep a reference to them.
void BuildEffectsOn(Scene& scene, GameObject* a, GameObject* b) {
  // Sparks from B every 1.2 s, stretched along their flight.
  GameObject* sparks = scene.CreateGameObject("Sparks", b);
  sparks->transform().SetLocalPosition({0, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->main.duration = 1.2f;
  ps->main.startLifetime = MinMaxCurve(0.3f, 0.6f);
  ps->main.startSpeed = MinMaxCurve(60.0f, 110.0f);
  ps->main.startSize = 1.0f;
  // In world space, sparks already in flight keep their own path instead of being carried along by
  // B.
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->main.startColor = MinMaxGradient(Color::FromHex(0xFFE27A), Color::FromHex(0xFF8A3D));
  // With no steady rate, the burst below is the only source of sparks.
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {ParticleBurst{0.0f, 24.0f, 2, 0.15f, 1.0f}};
  ps->shape.shapeType = ParticleSystemShapeType::Circle;
  ps->shape.radius = 2.0f;
  ps->renderer.renderMode = ParticleSystemRenderMode::Stretch;
  ps->renderer.lengthScale = 3.0f;
  ps->renderer.velocityScale = 0.04f;
  ps->renderer.glowWidth = 3.0f;
  ps->sizeOverLifetime.enabled = true;
  ps->sortingOrder = 40;
  // A soft trail behind A.
  GameObject* trail = scene.CreateGameObject("Trail", a);
  auto* tr = trail->AddComponent<ParticleSystem>();
  tr->main.startLifetime = 0.8f;
  // With no speed of their own in world space, the particles stay where they were born, and A's
  // movement alone draws the trail. At 45 a second for 0.8 s, about 36 exist at once.
  tr->main.startSpeed = 0.0f;
  tr->main.startSize = MinMaxCurve(3.0f, 5.0f);
  tr->main.simulationSpace = ParticleSystemSimulationSpace::World;
  tr->main.startColor = Color(1.0f, 0.55f, 0.75f, 0.5f);
  tr->emission.rateOverTime = 45.0f;
  tr->shape.enabled = false;
  tr->sizeOverLifetime.enabled = true;
  tr->renderer.shape = "softCircle";
  tr->sortingOrder = 25;
  // The web from a ceiling anchor to A, and a beam from B to the ground.
  GameObject* lines = scene.CreateGameObject("Lines");
  // The web's renderer has to be on the same object as the LineAnimator added below, which finds
  // it with GetComponent.
  auto* web = lines->AddComponent<LineRenderer>();
  web->startWidth = 1.2f;
  web->endWidth = 0.7f;
  web->startColor = Color(1, 1, 1, 0.95f);
  web->endColor = Color(0.85f, 0.9f, 1.0f, 0.8f);
  web->outlineWidth = 1.0f;
  web->sortingOrder = 28;
  // Being a child of B is what gives the beam its starting point: LineAnimator reads the parent's
  // position.
  GameObject* beamObj = scene.CreateGameObject("Beam", b);
  auto* beam = beamObj->AddComponent<LineRenderer>();
  beam->startWidth = 2.5f;
  beam->endWidth = 1.2f;
  beam->startColor = Color::FromHex(0xFF4D6A);
  beam->endColor = Color::FromHex(0xFFB04D, 0.9f);
  beam->glowWidth = 8.0f;
  beam->numCapVertices = 4;
  beam->sortingOrder = 29;
  auto* anim = lines->AddComponent<LineAnimator>();
  anim->web = a;
  anim->beam = beamObj;
  // The dot takes its place from the animator's anchor, so it matches the rope's fixed end. It is
  // placed once and does not follow a later change of anchor.
  Sprite(scene, nullptr, "circle", anim->anchor, {5, 5}, Color::FromHex(0xDDE6FF), 28);
}

void BuildCamera(Scene& scene, GameObject* a, GameObject* b) {
  GameObject* camObj = scene.CreateGameObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  cam->gradientBackground = true;
  cam->backgroundColor = Color::FromHex(0x7FB2E5);
  cam->backgroundBottomColor = Color::FromHex(0x2B3D63);
  GameObject* groupObj = scene.CreateGameObject("Target Group");
  auto* group = groupObj->AddComponent<CameraTargetGroup>();
  // The arena's middle stays in the frame so the ground and the fountain never leave it.
  GameObject* arena = scene.CreateGameObject("Arena Anchor");
  arena->transform().SetPosition({0, -45});
  group->AddMember(arena, 1.0f, 70.0f);
  group->AddMember(a, 1.0f, 35.0f);
  group->AddMember(b, 1.0f, 35.0f);
  GameObject* rig = scene.CreateGameObject("Virtual Camera");
  auto* vcam = rig->AddComponent<VirtualCamera>();
  vcam->follow = group;
  // The rig steers the Camera component through this pointer, so the camera object is made first.
  vcam->output = cam;
  vcam->screenY = 0.42f;  // a little high: the controls cover the bottom of the screen
  vcam->minimumFOV = 50.0f;
  vcam->maximumFOV = 80.0f;
  vcam->damping = 0.6f;
  rig->AddComponent<ImpulseSource>()->amplitudeGain = 2.0f;
}

}  // namespace

// Physics comes first, before BuildArena and BuildFountain look up layers and add colliders. The
// build scope lives until the return, so everything is created inside it. The targets come before
// the effects and the camera, which both take them as arguments.
GameObject* BuildToolkitWorld(Scene& scene) {
  ShowcasePhysicsWorld(scene);
  Scene::BuildScope build(scene);
  BuildBackdrop(scene);
  BuildArena(scene);
  GameObject* fountain = BuildFountain(scene);
  // A keeps to x = -160 to -40 and B to x = 40 to 180, so they never meet. One round takes A about
  // 11.1 s and B about 14.3 s, so their positions relative to each other keep changing.
  GameObject* a = Target(scene, "A", Color::FromHex(0xFF6FA8), {-100, -5}, {60, 25}, 0.09f, 0.0f);
  GameObject* b = Target(scene, "B", Color::FromHex(0xFFC23D), {110, 5}, {70, 35}, 0.07f, 0.5f);
  BuildEffectsOn(scene, a, b);
  BuildCamera(scene, a, b);
  return fountain;
}

}  // namespace demos
