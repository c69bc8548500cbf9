/*
 * Switches a loose part's relative joint on while its fighter is alive, grounded and still, and
 * off otherwise. Awake finds the fighter's components and records the joint's rest values, which
 * FixedUpdate relies on when it re-aims the joint.
 */
#include "game/fighter/SpiderFreePartPhysic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/Stabilizer.h"

namespace game {

void SpiderFreePartPhysic::Awake() {
  _controller = GetComponentInParent<SpiderController>(true);
  _stabilizer = GetComponentInParent<Stabilizer>(true);
  _health = GetComponentInParent<SpiderHealthSystem>(true);
  if (relative) {
    baseForce = relative->maxForce();
    baseTorque = relative->maxTorque();
    restAngle = relative->angularOffset();
  }
}

void SpiderFreePartPhysic::FixedUpdate() {
  if (!relative) return;
  const bool alive = !_health || !_health->dead;
  const bool still = _controller && _controller->GetMoveDirection().magnitude() <= 0.1f;
  const bool grounded = _stabilizer && _stabilizer->grounded;
  const bool hold = alive && still && grounded;
  // Acts only on a change, so the rest angle is chosen once, as the hold begins.
  if (relative->enabled() == hold) return;
  if (hold) TurnRestToNearest();
  relative->SetEnabled(hold);
}

void SpiderFreePartPhysic::TurnRestToNearest() {
  engine::Rigidbody2D* own = relative->attachedRigidbody();
  engine::Rigidbody2D* part = relative->connectedBody();
  if (!own || !part) return;
  // A part that has swung round on its hinge goes back to its pose the short way, not by
  // unwinding every turn it made.
  const float now = part->rotation() - own->rotation();
  // With a rest angle of 30 and the part at 400, round(370 / 360) is 1, so the target is 390 and
  // the part turns back 10 degrees, not 370.
  relative->SetAngularOffset(restAngle + 360.0f * std::round((now - restAngle) / 360.0f));
}

}  // namespace game
