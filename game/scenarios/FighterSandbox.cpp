/*
 * Builds test grounds out of plain boxes and puts a fighter on them. The Add functions each make
 * one object with a layer, a collider and a flat look; what moves also gets a rigid body.
 * BuildPlayground combines them into a closed arena around the origin. The fighter's template must
 * be registered before SpawnFighter is called.
 */
#include "game/scenarios/FighterSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderController.h"
#include "game/scenarios/SandboxLook.h"
#include "game/scenarios/SandboxPlatform.h"
#include "game/templates/FighterTemplate.h"

namespace game::FighterSandbox {

using engine::GameObject;
using engine::Vector2;

namespace {
const engine::Color kGround = engine::Color::FromHex(0x8a9a5b);
const engine::Color kMovable = engine::Color::FromHex(0xc08a4a);

// An unknown layer name comes back negative and falls to layer 0, so the sandbox also builds where
// the named layers are not set up.
int Layer(const char* name) {
  const int l = engine::LayerMask::NameToLayer(name);
  return l < 0 ? 0 : l;
}
}  // namespace

GameObject* AddGround(engine::Scene& scene, const std::string& name, Vector2 center, Vector2 size,
                      float rotation) {
  GameObject* o = scene.CreateGameObject(name);
  o->SetLayer(Layer("World"));
  o->transform().SetPositionAndRotation(center, rotation);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetSharedMaterial({0.6f, 0.0f});
  SandboxLook::AddBoxLook(o, size, kGround);
  return o;
}

GameObject* AddFloor(engine::Scene& scene, float width) {
  // Centre -10 plus half the height of 20 puts the top at y = 0.
  return AddGround(scene, "Floor", {0, -10}, {width, 20});
}

engine::Rigidbody2D* AddCrate(engine::Scene& scene, Vector2 center, float size, float mass) {
  GameObject* o = scene.CreateGameObject("Crate");
  o->SetLayer(Layer("DynamicWorld"));
  o->transform().SetPosition(center);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize({size, size});
  box->SetSharedMaterial({0.6f, 0.0f});
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->SetMass(mass);
  SandboxLook::AddBoxLook(o, {size, size}, kMovable, 1);
  return rb;
}

engine::Rigidbody2D* AddMovingPlatform(engine::Scene& scene, Vector2 from, Vector2 to, Vector2 size,
                                       float speed) {
  GameObject* o = scene.CreateGameObject("MovingPlatform");
  o->SetLayer(Layer("DynamicWorld"));
  o->transform().SetPosition(from);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetSharedMaterial({0.8f, 0.0f});
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  // Kinematic, so neither gravity nor a rider's weight moves it; SandboxPlatform sets its course.
  rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* mover = o->AddComponent<SandboxPlatform>();
  mover->from = from;
  mover->to = to;
  mover->speed = speed;
  SandboxLook::AddBoxLook(o, size, kMovable, 1);
  return rb;
}

void BuildPlayground(engine::Scene& scene) {
  AddFloor(scene, 1200.0f);
  AddGround(scene, "WallLeft", {-400, 150}, {20, 320});
  AddGround(scene, "WallRight", {400, 150}, {20, 320});
  AddGround(scene, "Ceiling", {0, 250}, {800, 20});
  // A gentle and a steep slope up to a ledge on the right.
  AddGround(scene, "SlopeGentle", {150, 8}, {140, 20}, 15.0f);
  // The ledge's top is at y = 40 and it reaches the right wall's inner face at x = 390. The gentle
  // slope's lower end dips just below y = 0, so no lip stops a walker there.
  AddGround(scene, "Ledge", {300, 20}, {180, 40});
  // A steeper slope up to a higher ledge on the left.
  AddGround(scene, "SlopeSteep", {-224, 31}, {160, 20}, -30.0f);
  AddGround(scene, "LedgeLeft", {-340, 40}, {110, 80});
  // Half its size above the floor, so it starts at rest on it.
  AddCrate(scene, {-120, 8}, 16, 3.0f);
  // The way is 180 units long, so one crossing takes 6 seconds.
  AddMovingPlatform(scene, {-60, 90}, {120, 90}, {70, 8}, 30.0f);
}

// The template's origin sits 8 units above the feet: feet at (0, 0) place the object at (0, 8).
// Returns null when the template could not be instantiated, which callers must check.
SpiderController* SpawnFighter(engine::Scene& scene, Vector2 feet) {
  GameObject* f = scene.Instantiate(kFighterTemplate, feet + Vector2(0, 8.0f));
  return f ? f->GetComponent<SpiderController>() : nullptr;
}

}  // namespace game::FighterSandbox
