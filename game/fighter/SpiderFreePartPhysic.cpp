#include "game/fighter/SpiderFreePartPhysic.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RelativeJoint2D.h"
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
  }
}

void SpiderFreePartPhysic::FixedUpdate() {
  if (!relative) return;
  const bool alive = !_health || !_health->dead;
  const bool still = _controller && _controller->GetMoveDirection().magnitude() <= 0.1f;
  const bool grounded = _stabilizer && _stabilizer->grounded;
  const bool hold = alive && still && grounded;
  if (relative->enabled() != hold) relative->SetEnabled(hold);
}

}  // namespace game
