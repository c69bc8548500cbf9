/*
 * Places its object on another node: Start copies the position even with update off, and
 * LateUpdate then goes through Copy while update is on.
 */
#include "game/arena/FollowTransform.h"

namespace game {

void FollowTransform::Start() {
  if (transformToFollow) transform().SetPosition(transformToFollow->transform().position());
}

void FollowTransform::LateUpdate() {
  if (update && transformToFollow) Copy();
}

void FollowTransform::Copy() {
  const engine::Transform& target = transformToFollow->transform();
  transform().SetPosition(target.position());
  if (followRotation) transform().SetRotation(target.rotation());
}

}  // namespace game
