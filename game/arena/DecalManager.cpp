#include "game/arena/DecalManager.h"

#include "engine/core/Transform.h"

namespace game {

void DecalManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void DecalManager::ClearDecals() {
  std::vector<engine::Transform*> children = transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(&(*it)->gameObject());
  decalOrder = -1000;
}

}  // namespace game
