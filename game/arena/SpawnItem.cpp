/*
 * Arms the item by a timer one second after Start; the first qualifying trigger contact then
 * starts the dissolve and schedules the object's destruction.
 */
#include "game/arena/SpawnItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/common/ITakeableItem.h"
#include "game/fighter/PhaseInEffect.h"

namespace game {

void SpawnItem::Awake() {
  if (!_phaseInEffect) _phaseInEffect = GetComponentInChildren<PhaseInEffect>(true);
}

void SpawnItem::Start() {
  canTake = false;
  Invoke("CanTake", 1.0f, [this] { canTake = true; });
}

void SpawnItem::OnTriggerEnter(engine::Collider2D& other) {
  if (!canTake || !other.gameObject().GetComponent<ITakeableItem>()) return;
  // Cleared at once, so further contacts during the two seconds before destruction are ignored.
  canTake = false;
  if (_phaseInEffect) _phaseInEffect->StartDissolve(1.0f / 4.0f);
  scene().Destroy(&gameObject(), 2.0f);
}

}  // namespace game
