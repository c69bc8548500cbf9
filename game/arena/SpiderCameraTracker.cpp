/*
 * Looks up the target group once in Awake, then copies the health system's position onto this node
 * in FixedUpdate.
 */
#include "game/arena/SpiderCameraTracker.h"

#include "engine/render/TargetGroup.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

void SpiderCameraTracker::Awake() { _targetGroup = GetComponentInParent<engine::CameraTargetGroup>(true); }

void SpiderCameraTracker::FixedUpdate() {
  if (spiderHealthSystem) transform().SetPosition(spiderHealthSystem->transform().position());
}

}  // namespace game
