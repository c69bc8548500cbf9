#pragma once
#include "engine/core/Math.h"

namespace game {

/// Something a portal can move (a fighter's main body).
class ITeleportable {
 public:
  virtual ~ITeleportable() = default;
  /// World position.
  virtual engine::Vector2 GetPosition() = 0;
  /// Moves to `position`, then pushes along `forceDirection`; `telegatePos` is the entry gate.
  virtual void Teleport(engine::Vector2 position, engine::Vector2 forceDirection,
                        engine::Vector2 telegatePos) = 0;
};

}  // namespace game
