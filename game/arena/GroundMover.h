#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// Carries a kinematic ground piece around a loop of stops: its start, then each waypoint
/// (offsets from the start), back to the start. It pauses `wait` seconds at every stop.
/// Moving through the body (not the transform) lets riders be carried by friction.
class GroundMover : public engine::Component {
 public:
  /// Offsets from the start position, visited in order, in game units.
  std::vector<engine::Vector2> waypoints;
  /// Units per second.
  float speed = 20.0f;
  /// Seconds at each stop.
  float wait = 1.0f;

  /// The stop the piece is heading for (0 = the start).
  int currentStop() const { return stop_; }

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Vector2 StopPosition(int stop) const;

  engine::Ref<engine::Rigidbody2D> body_;
  engine::Vector2 start_;
  int stop_ = 1;
  double waitUntil_ = 0.0;
};

}  // namespace game
