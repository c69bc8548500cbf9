/*
 * Passes a teleportable that touches an entry gate to the pair's controller, along with its
 * position in the gate's frame.
 */
#include "game/arena/Portal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/arena/PortalController.h"
#include "game/common/ITeleportable.h"

namespace game {

void Portal::Start() {
  if (!controller) controller = GetComponentInParent<PortalController>();
}

void Portal::OnTriggerEnter(engine::Collider2D& other) {
  // Trigger colliders are skipped, so only a traveller's solid parts can set off a trip.
  if (type == PortalType::OUT || other.isTrigger() || !controller) return;
  auto* teleportable = other.gameObject().GetComponentInParent<ITeleportable>();
  if (!teleportable) return;
  const engine::Vector2 local = transform().InverseTransformPoint(teleportable->GetPosition());
  controller->Tele(*teleportable, local);
}

}  // namespace game
