#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Moves its object along with another node: once first active it jumps there, then every
/// frame after all updates (LateUpdate) it copies that node's position, and its rotation too
/// with `followRotation`. The camera's main target rides on one.
class FollowTransform : public engine::Component {
 public:
  /// The node followed (none: stay put).
  engine::Ref<engine::GameObject> transformToFollow;
  bool followRotation = false;
  /// Following is on.
  bool update = true;

  void Start() override;
  void LateUpdate() override;

 private:
  void Copy();
};

}  // namespace game
