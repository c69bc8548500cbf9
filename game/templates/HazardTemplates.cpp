/*
 * Turns a hazard definition into a live scene object: a root with its pictures, colliders, sounds
 * and the gameplay component that drives it. A template request enters through FromValues, which
 * reads the Json into a HazardDefinition and hands it to Build, and Build picks the builder by
 * kind. Small helpers make the child nodes, sprites, audio sources and spark systems, and the
 * builders then store pointers to those parts in the gameplay component. No builder applies the
 * definition's position or rotation to its root, so a caller of Build has to place the result.
 * Register ties the names to these functions and also adds the jump trail, which the jump pad
 * refers to by name.
 */
#include "game/templates/HazardTemplates.h"

#include <algorithm>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/DeathZone.h"
#include "game/arena/JumpPad.h"
#include "game/arena/LaserTurret.h"
#include "game/arena/PhysicsObstacle.h"
#include "game/arena/Portal.h"
#include "game/arena/PortalController.h"
#include "game/arena/ZeroGravity.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/templates/HelperSounds.h"

namespace game::HazardTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// NameToLayer signals an unknown name with a negative number, which is no usable layer index, so
// such a project gets layer 0 instead.
int HazardLayer() {
  const int l = engine::LayerMask::NameToLayer("Hazard");
  return l < 0 ? 0 : l;
}

// The position is relative to the parent, so a part keeps its place when the finished root is
// moved or turned.
GameObject* Node(engine::Scene& scene, GameObject* parent, const char* name, Vector2 local) {
  GameObject* o = scene.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(local);
  return o;
}

// A positive glow switches the outline off; with the default glow of 0 the sprite keeps whatever
// outline width the component starts with. Higher orders draw in front, which is how the builders
// stack a plate, lens or hoop over its base.
engine::SpriteRenderer* Picture(GameObject* o, const char* shape, Vector2 size, Color color, int order,
                                float glow = 0.0f) {
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of(shape, color);
  s->size = size;
  s->sortingOrder = order;
  s->glowWidth = glow;
  if (glow > 0.0f) s->outlineWidth = 0.0f;
  return s;
}

// Looks the clip up by name in the game's audio library and sets the source up without starting
// it. The caller keeps the pointer if a component has to control the sound.
engine::AudioSource* Sound(GameObject* o, const char* clip, float volume, bool loop = false) {
  auto* a = o->AddComponent<engine::AudioSource>();
  a->SetClip(engine::AudioLibrary::Game().Find(clip));
  a->SetVolume(volume);
  a->SetLoop(loop);
  return a;
}

// Sets up the look shared by the laser and portal sparks and leaves the emitter shape to the
// caller. In world space, sparks already emitted stay where they are when the parent moves; in
// local space they travel with it. A rate of 0 means no steady emission.
engine::ParticleSystem* Sparks(engine::Scene& scene, GameObject* parent, const char* name, Color color,
                               float rate, bool world) {
  auto* ps = scene.CreateGameObject(name, parent)->AddComponent<engine::ParticleSystem>();
  ps->main.startLifetime = engine::MinMaxCurve(0.3f, 0.7f);
  ps->main.startSpeed = engine::MinMaxCurve(4.0f, 14.0f);
  ps->main.startSize = engine::MinMaxCurve(0.8f, 1.8f);
  ps->main.startColor = color;
  ps->main.simulationSpace =
      world ? engine::ParticleSystemSimulationSpace::World : engine::ParticleSystemSimulationSpace::Local;
  ps->main.maxParticles = 300;
  ps->emission.rateOverTime = rate;
  ps->renderer.shape = "spark";
  ps->renderer.glowWidth = 3.0f;
  ps->sortingOrder = 31;
  return ps;
}

// Orange-white sparks thrown up from where something fell in.
engine::ParticleSystem* Sizzle(engine::Scene& scene, GameObject* zone) {
  // No looping, no play on awake and a rate of 0 together keep this system quiet until something
  // emits from it explicitly. The death zone receives the pointer for that purpose.
  auto* ps = scene.CreateGameObject("Sizzle", zone)->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = engine::MinMaxCurve(0.4f, 0.9f);
  ps->main.startSpeed = engine::MinMaxCurve(20.0f, 60.0f);
  ps->main.startSize = engine::MinMaxCurve(1.0f, 2.4f);
  ps->main.startColor = Color(1.0f, 0.6f, 0.2f, 1.0f);
  ps->main.gravityModifier = 0.6f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = 400;
  ps->emission.rateOverTime = 0.0f;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps->shape.angle = 35.0f;
  ps->shape.radius = 4.0f;
  ps->colorOverLifetime.enabled = true;
  // The alpha runs from 1 to 0, so sparks fade out over their life instead of popping away.
  ps->colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 0.8f, 1), Color(1, 0.3f, 0.1f, 0));
  ps->renderer.glowWidth = 3.0f;
  return ps;
}

// --- jump pad ---------------------------------------------------------------------------------

// The trigger reaches well above the plate: a fighter's main body rides about a body length
// over its feet.
constexpr float kPadReach = 22.0f;

// The root carries the trigger, the base picture and the JumpPad component; the plate and the
// arrows are children for show and have no colliders.
GameObject* BuildJumpPad(engine::Scene& scene, const HazardDefinition& h) {
  GameObject* o = scene.CreateGameObject("JumpPad");
  o->SetLayer(HazardLayer());
  const Vector2 size = h.size;
  auto* trigger = o->AddComponent<engine::BoxCollider2D>();
  // Raising the centre by half the extra height keeps the trigger's lower edge level with the
  // plate's. With a plate 4 high, the box is 26 high and centred at 11, so it spans -2 to 24 while
  // the plate spans -2 to 2. Change the height and the offset together.
  trigger->SetSize({size.x, size.y + kPadReach});
  trigger->SetOffset({0.0f, kPadReach * 0.5f});
  trigger->SetIsTrigger(true);
  Picture(o, "roundedBox", size, Color::FromHex(0x37474F), 3);
  Picture(Node(scene, o, "Plate", {0.0f, size.y * 0.3f}), "roundedBox", {size.x * 0.9f, size.y * 0.45f},
          Color::FromHex(0x4DD0E1), 4, 5.0f);
  // The second arrow sits higher and fainter: for a plate 4 high they stand at 7 and 11.5, with
  // alpha 0.55 and 0.35.
  for (int i = 0; i < 2; ++i) {
    // The chevron points along +x; turned a quarter it points the way the pad throws.
    GameObject* arrow = Node(scene, o, "Arrow", {0.0f, size.y + 3.0f + 4.5f * static_cast<float>(i)});
    arrow->transform().SetLocalRotation(90.0f);
    Picture(arrow, "chevron", {3.5f, 7.0f}, Color(0.5f, 0.95f, 1.0f, 0.55f - 0.2f * static_cast<float>(i)), 4, 3.0f);
  }
  auto* pad = o->AddComponent<JumpPad>();
  // The trail is passed as a template name, not an object, so that name must be registered before
  // the pad can spawn one.
  pad->force = h.force;
  pad->trailParticles = kJumpTrail;
  pad->jumpAudio = Sound(o, "jump", 0.8f);
  auto* shake = o->AddComponent<engine::ImpulseSource>();
  shake->amplitudeGain = 0.4f;
  shake->duration = 0.25f;
  pad->impulseSource = shake;
  return o;
}

// Registered directly rather than reached through Build, so it opens its own build scope. The
// values are ignored, as the look is fixed.
GameObject* BuildJumpTrail(engine::Scene& scene, const engine::Json&) {
  engine::Scene::BuildScope build(scene);
  GameObject* o = scene.CreateGameObject("JumpTrail");
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  // One run emits for 0.7 seconds at 70 a second, about 49 particles, and the last of them live up
  // to 0.6 seconds longer. The Destroy stop action then removes the object, so a spawned trail
  // needs no cleanup. Play on awake is off, so the spawner has to start it.
  ps->main.duration = 0.7f;
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = engine::MinMaxCurve(0.3f, 0.6f);
  ps->main.startSpeed = engine::MinMaxCurve(0.0f, 3.0f);
  ps->main.startSize = engine::MinMaxCurve(1.5f, 3.0f);
  ps->main.startColor = Color(0.55f, 0.95f, 1.0f, 0.9f);
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
  ps->emission.rateOverTime = 70.0f;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 3.0f;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color =
      engine::Gradient::Between(Color(0.8f, 1.0f, 1.0f, 0.9f), Color(0.2f, 0.6f, 1.0f, 0.0f));
  ps->renderer.shape = "softCircle";
  ps->renderer.glowWidth = 3.0f;
  ps->sortingOrder = 30;
  return o;
}

// --- laser turret -----------------------------------------------------------------------------

GameObject* BuildLaserTurret(engine::Scene& scene, const HazardDefinition& h) {
  // Lens, ray start and beam end all lie along the root's local -y, so turning the root aims the
  // whole turret. With a height of 10 the lens sits at -3 and the ray starts at -5.5, just past
  // the picture's lower edge at -5.
  GameObject* o = scene.CreateGameObject("LaserTurret");
  o->SetLayer(HazardLayer());
  const Vector2 size = h.size;
  Picture(o, "hexagon", size, Color::FromHex(0x455A64), 5);
  Picture(Node(scene, o, "Lens", {0.0f, -size.y * 0.3f}), "circle", size * 0.45f, Color::FromHex(0xFF5252), 6,
          5.0f);
  auto* turret = o->AddComponent<LaserTurret>();
  turret->damage = h.damage;
  turret->maxLaserDistance = h.maxLaserDistance;
  // Hazard is not in this list, while DynamicWorld, the layer obstacles are built on, is. A new
  // layer that should be hit by the laser has to be added here.
  turret->hitLayerMask =
      engine::LayerMask::GetMask({"Default", "World", "DynamicWorld", "Player", "Limb", "Weapon"});
  turret->startRaycastPoint = Node(scene, o, "RaycastStart", {0.0f, -size.y * 0.55f});
  // The end glow starts at full reach; the turret keeps the object so it can be moved to where the
  // beam stops.
  GameObject* end = Node(scene, o, "EndLaser", {0.0f, -h.maxLaserDistance});
  Picture(end, "softCircle", {6.0f, 6.0f}, Color(1.0f, 0.45f, 0.35f, 1.0f), 32, 6.0f);
  turret->endLaser = end;
  auto* beam = scene.CreateGameObject("Beam", o)->AddComponent<engine::LineRenderer>();
  beam->startWidth = 1.6f;
  beam->endWidth = 1.2f;
  beam->startColor = Color(1.0f, 0.55f, 0.5f, 1.0f);
  beam->endColor = Color(1.0f, 0.2f, 0.2f, 0.9f);
  beam->glowWidth = 8.0f;
  beam->numCapVertices = 3;
  beam->sortingOrder = 31;
  // Two points make one straight segment. Their coordinates are not set here.
  beam->SetPositionCount(2);
  turret->laserbeam = beam;
  auto* fx = Sparks(scene, o, "LineFX", Color(1.0f, 0.5f, 0.4f, 1.0f), 0.0f, false);
  fx->shape.shapeType = engine::ParticleSystemShapeType::Box;
  turret->lineFX = fx;
  return o;
}

// --- obstacle ---------------------------------------------------------------------------------

// A heavy thing knocks lower and duller than a weapon: a deeper pitch, full volume up to a
// harder hit, a longer pause so a crate settling on a ground does not rattle.
engine::Json ObstacleKnock() {
  return {{"clip", "thud_impact"}, {"volume", 0.6f},          {"pitch", 0.7f},
          {"coolDown", 0.3f},      {"pitchVariance", 0.12f},  {"scaleWithVelocity", true},
          {"maxVelocity", 90.0f}};
}

// A barrel's rumble: the grenade's roll, deeper, quiet at a crawl and louder as it spins up.
engine::Json BarrelRoll() {
  return {{"clip", "roll"},          {"volume", 0.1f},          {"pitch", 0.6f},
          {"loop", true},            {"velocityBoost", 120.0f}, {"rotationVariation", 15.0f}};
}

// Degrees a second of spin a barrel loses each second on a ground.
constexpr float kBarrelRollingResistance = 480.0f;

// Unlike the other hazards, an obstacle is a solid dynamic body on the DynamicWorld layer, with no
// trigger. Round ones also get rolling resistance and a roll sound: at 480 degrees a second lost
// each second, a barrel spinning at 960 stops after about 2 seconds, or sooner with the angular
// drag.
GameObject* BuildObstacle(engine::Scene& scene, const HazardDefinition& h) {
  GameObject* o = scene.CreateGameObject("Obstacle");
  const int layer = engine::LayerMask::NameToLayer("DynamicWorld");
  o->SetLayer(layer < 0 ? 0 : layer);
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  body->SetMass(h.mass);
  body->SetAngularDrag(0.5f);
  // The circle takes half the shorter side, so a size of 10 by 12 gives a radius of 5 and the
  // collider stays within the drawn shape.
  if (h.round)
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(std::min(h.size.x, h.size.y) * 0.5f);
  else
    o->AddComponent<engine::BoxCollider2D>()->SetSize(h.size);
  // A crate, or a barrel with its hoops; indestructible ones are steel.
  const Color wood = h.indestructible ? Color::FromHex(0x78909C) : Color::FromHex(0xA1744A);
  auto* look = Picture(o, h.round ? "circle" : "roundedBox", h.size, wood, 2);
  // The effect works on the main picture and skips its phase-in, so the obstacle is there from the
  // start. The obstacle component gets the same effect below.
  auto* dissolve = o->AddComponent<PhaseInEffect>();
  dissolve->skipPhaseIn = true;
  dissolve->_renderer = look;
  const Color trim = h.indestructible ? Color::FromHex(0x546E7A) : Color::FromHex(0x6D4C2F);
  if (h.round)
    Picture(Node(scene, o, "Hoop", {}), "ring", h.size * 0.7f, trim, 3);
  else
    Picture(Node(scene, o, "Brace", {}), "cross", h.size * 0.8f, trim, 3);
  auto* obstacle = o->AddComponent<PhysicsObstacle>();
  obstacle->indestructible = h.indestructible;
  obstacle->rootObject = o;
  obstacle->_phaseInEffect = dissolve;
  obstacle->_rigidbody2D = body;
  // A shoved barrel rolls a few seconds, not across the whole arena.
  if (h.round) obstacle->rollingResistance = kBarrelRollingResistance;
  // The sound settings go through a JsonReader because the helper takes one; the two labels tell
  // it where the values come from.
  AddImpactSound(o, engine::JsonReader(ObstacleKnock(), "obstacle template", "knock"));
  if (h.round) obstacle->rollSound = AddRollSound(o, body, engine::JsonReader(BarrelRoll(), "obstacle template", "roll"));
  return o;
}

// --- portal -----------------------------------------------------------------------------------

GameObject* Gate(engine::Scene& scene, GameObject* parent, const HazardDefinition& h, PortalType type,
                 Vector2 local, float localRotation) {
  // Builds one end of a pair, with position and turn relative to the pair's root. The gate's
  // controller is left unset and must be filled in by the caller.
  const bool in = type == PortalType::IN;
  GameObject* g = Node(scene, parent, in ? "InGate" : "OutGate", local);
  g->transform().SetLocalRotation(localRotation);
  g->SetLayer(HazardLayer());
  const Color glow = in ? Color::FromHex(0xFFA726) : Color::FromHex(0x40C4FF);
  Picture(g, "ring", h.size, glow, 4, 7.0f);
  Picture(Node(scene, g, "Core", {}), "softCircle", h.size * 0.8f, Color(glow.r, glow.g, glow.b, 0.35f), 3);
  auto* swirl = Sparks(scene, g, "Swirl", glow, 18.0f, true);
  swirl->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  swirl->shape.radius = h.size.x * 0.4f;
  auto* trigger = g->AddComponent<engine::BoxCollider2D>();
  // The trigger covers 80 percent of the ring, the same as the core, so touching the outer rim
  // alone does not enter the gate.
  trigger->SetSize(h.size * 0.8f);
  trigger->SetIsTrigger(true);
  auto* portal = g->AddComponent<Portal>();
  portal->type = type;
  return g;
}

// The exit offset and turn are converted into the root's frame, so they come out right once the
// root is given h.position and h.rotation. For an entry at (10, 0) turned 90 degrees and an exit
// at (10, 20), the offset (0, 20) becomes (20, 0) locally, and the root's turn brings it back to
// (0, 20). An exit rotation of 180 becomes a local 90.
GameObject* BuildPortal(engine::Scene& scene, const HazardDefinition& h) {
  GameObject* o = scene.CreateGameObject("Portal");
  auto* pair = o->AddComponent<PortalController>();
  // The pair's root stands at the entry gate with its turn; the exit is given in map
  // coordinates, so it is placed against the root's turn.
  const Vector2 exitLocal = engine::RotateVector(h.exit - h.position, -h.rotation);
  Portal* in = Gate(scene, o, h, PortalType::IN, {}, 0.0f)->GetComponent<Portal>();
  Portal* out = Gate(scene, o, h, PortalType::OUT, exitLocal, h.exitRotation - h.rotation)->GetComponent<Portal>();
  // The link runs both ways: a gate reaches its partner through the shared controller, and the
  // controller knows which gate is which.
  in->controller = pair;
  out->controller = pair;
  pair->inGate = in;
  pair->outGate = out;
  pair->teleSound = Sound(o, "teleport", 0.8f);
  return o;
}

// --- zero gravity -----------------------------------------------------------------------------

// Dust motes drifting every way through the arena, so a weightless map reads as one.
GameObject* BuildZeroGravity(engine::Scene& scene, const HazardDefinition& h) {
  GameObject* o = scene.CreateGameObject("ZeroGravity");
  o->AddComponent<ZeroGravity>();
  auto* motes = scene.CreateGameObject("Motes", o)->AddComponent<engine::ParticleSystem>();
  motes->main.startLifetime = engine::MinMaxCurve(4.0f, 7.0f);
  motes->main.startSpeed = engine::MinMaxCurve(1.0f, 5.0f);
  motes->main.startSize = engine::MinMaxCurve(0.6f, 1.6f);
  motes->main.startColor = Color(0.75f, 0.9f, 1.0f, 0.45f);
  motes->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // At 24 motes a second living 5.5 seconds on average, about 132 are alive at once, so the cap of
  // 160 leaves a little room.
  motes->main.maxParticles = 160;
  motes->emission.rateOverTime = 24.0f;
  motes->shape.shapeType = engine::ParticleSystemShapeType::Box;
  // Only the width is tested: anything up to 1 counts as no size given, and the whole size falls
  // back to 400 by 240.
  motes->shape.scale = h.size.x > 1.0f ? h.size : Vector2{400.0f, 240.0f};
  motes->shape.angle = 180.0f;
  motes->renderer.shape = "softCircle";
  motes->renderer.glowWidth = 2.0f;
  motes->sortingOrder = -1;
  return o;
}

// Adapts Build to the signature the registry calls. The label names the source of the values for
// the reader's messages.
GameObject* FromValues(engine::Scene& scene, const engine::Json& values) {
  return Build(scene, HazardDefinition::Read(engine::JsonReader(values, "hazard values")));
}

}  // namespace

// Can be called directly with a parent, or through Build with no parent and the origin as
// position. The position is set in world space, so a parent's own placement does not shift the
// zone. When called from Build, this scope opens inside the one already there.
GameObject* BuildDeathZone(engine::Scene& scene, GameObject* parent, Vector2 position, Vector2 size,
                           float upSpeed, float riseLimit) {
  engine::Scene::BuildScope build(scene);
  GameObject* o = scene.CreateGameObject("DeathZone", parent);
  o->transform().SetPosition(position);
  o->SetLayer(HazardLayer());
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  auto* zone = o->AddComponent<DeathZone>();
  zone->upSpeed = upSpeed;
  zone->riseLimit = riseLimit;
  zone->sizzleParticleSystem = Sizzle(scene, o);
  // The loop is set up at volume 0, so it stays silent until the volume is raised.
  zone->sizzleSound = Sound(o, "sizzle", 0.0f, true);
  // A zone inside the arena shows itself: a glowing band of molten red.
  if (upSpeed != 0.0f || riseLimit > 0.0f) {
    // Zones with no upward speed and no rise limit skip this and stay invisible. The bright strip
    // is 2 high and centred on the top edge, so it marks the surface: for a zone 20 high it covers
    // 9 to 11 above the centre.
    Picture(o, "square", size, Color(0.95f, 0.25f, 0.1f, 0.8f), -1);
    Picture(Node(scene, o, "Surface", {0.0f, size.y * 0.5f}), "square", {size.x, 2.0f},
            Color(1.0f, 0.75f, 0.3f, 1.0f), -1, 6.0f);
  }
  return o;
}

// The scope covers the whole construction, so the builders called below need none of their own. A
// new kind needs a case here and a name in Register.
GameObject* Build(engine::Scene& scene, const HazardDefinition& h) {
  engine::Scene::BuildScope build(scene);
  switch (h.kind) {
    case HazardKind::DeathZone: return BuildDeathZone(scene, nullptr, {}, h.size, h.upSpeed, h.riseLimit);
    case HazardKind::JumpPad: return BuildJumpPad(scene, h);
    case HazardKind::LaserTurret: return BuildLaserTurret(scene, h);
    case HazardKind::Obstacle: return BuildObstacle(scene, h);
    case HazardKind::Portal: return BuildPortal(scene, h);
    case HazardKind::ZeroGravity: return BuildZeroGravity(scene, h);
  }
  // Reached only when kind holds a value outside the cases above; callers then get null.
  return nullptr;
}

// The six hazards share one function that is not told which name was asked for, so the default
// values carry the name as "template" to tell them apart. The jump trail reads no values and gets
// an empty object.
void Register(engine::TemplateRegistry& registry) {
  for (const char* name : {kDeathZone, kJumpPad, kLaserTurret, kObstacle, kPortal, kZeroGravity})
    registry.Register(name, FromValues, engine::Json{{"template", name}});
  registry.Register(kJumpTrail, BuildJumpTrail, engine::Json::object());
}

}  // namespace game::HazardTemplates
