/*
 * Turns one GroundDefinition into a scene object. Build sets the transform and layer, adds a
 * rigidbody unless the piece is static, then picks a box or polygon collider with the matching
 * ground component. The outlines gathered on the way also go to MapGroundLook, so the drawn shape
 * follows the same points as a polygon collider.
 */
#include "game/templates/MapGroundBuilder.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/DynamicBoxGround.h"
#include "game/arena/DynamicPolygonGround.h"
#include "game/arena/PlatfromStabilizer.h"
#include "game/arena/GroundMover.h"
#include "game/arena/StaticPolygonGround.h"
#include "game/templates/MapGroundLook.h"

namespace game::MapGroundBuilder {

using engine::GameObject;
using engine::Vector2;

namespace {

int LayerNamed(const char* name) {
  int layer = engine::LayerMask::NameToLayer(name);
  // A layer name the engine does not know comes back negative and falls back to layer 0.
  return layer < 0 ? 0 : layer;
}

// Pins a loose piece to the world at its pivot (a seesaw, a swinging plank).
void AddHinge(GameObject* o, const GroundDefinition& g) {
  auto* hinge = o->AddComponent<engine::HingeJoint2D>();
  // The anchor is in the piece's own space, so the offset is turned back by the piece's rotation.
  // A piece at (10, 0) given half a turn, with its pivot at (10, 5), has offset (0, 5) and anchor
  // (0, -5). The caller must have checked that hingePivot is set.
  hinge->SetAnchor(engine::RotateVector(*g.hingePivot - g.position, -g.rotation));
  if (g.hingeLimits) {
    hinge->SetLimits({g.hingeLimits->x, g.hingeLimits->y});
    hinge->SetUseLimits(true);
  }
}

void AddBody(GameObject* o, const GroundDefinition& g) {
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  // Anything not Moving is treated as dynamic below, so static pieces must not get here. Mass,
  // gravity, hinge and stabilizer are not read for a moving piece.
  if (g.body == GroundBody::Moving) {
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* mover = o->AddComponent<GroundMover>();
    mover->waypoints = g.waypoints;
    mover->speed = g.speed;
    mover->wait = g.wait;
  } else {
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetMass(g.mass);
    body->SetGravityScale(g.gravityScale);
    body->SetAngularDrag(0.5f);
    if (g.hingePivot) AddHinge(o, g);
    if (g.stabilizer) {
      auto* damping = o->AddComponent<PlatfromStabilizer>();
      damping->stabilizeForce = g.stabilizer->stabilizeForce;
      damping->angularStabilizeForce = g.stabilizer->angularStabilizeForce;
      damping->minVelocity = g.stabilizer->minVelocity;
      damping->angularMinVelocity = g.stabilizer->angularMinVelocity;
    }
  }
}

}  // namespace

GameObject* Build(engine::Scene& scene, GameObject* parent, const GroundDefinition& g, int index) {
  std::string name = "Ground " + std::to_string(index) + (g.name.empty() ? "" : " " + g.name);
  GameObject* o = scene.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(g.position);
  o->transform().SetLocalRotation(g.rotation);
  // Moving platforms share the "World" layer with fixed ground.
  o->SetLayer(LayerNamed(g.body == GroundBody::Dynamic ? "DynamicWorld" : "World"));
  if (g.body != GroundBody::Static) AddBody(o, g);

  std::vector<std::vector<Vector2>> outlines = g.paths;
  bool box = g.shape == GroundShapeKind::Box;
  if (box && g.body == GroundBody::Static) {
    // A fixed box walks better as a polygon: it gets a real path around its corners.
    outlines = {g.WalkOutline()};
    box = false;
  }
  if (box) {
    o->AddComponent<engine::BoxCollider2D>()->SetSize(g.size);
    // The collider takes the plain size; this outline is for the look alone.
    outlines = {g.WalkOutline()};
    o->AddComponent<DynamicBoxGround>();
  } else {
    auto* poly = o->AddComponent<engine::PolygonCollider2D>();
    for (size_t i = 0; i < outlines.size(); ++i) poly->SetPath(static_cast<int>(i), outlines[i]);
    if (g.body == GroundBody::Static)
      o->AddComponent<StaticPolygonGround>();
    else
      o->AddComponent<DynamicPolygonGround>();
  }
  MapGroundLook::Add(*o, outlines, g.body != GroundBody::Static);
  return o;
}

}  // namespace game::MapGroundBuilder
