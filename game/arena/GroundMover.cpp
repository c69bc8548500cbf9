/*
 * Moves a piece toward its current stop each physics step and picks the following stop on arrival.
 * Start has to run first, as it records the position the waypoint offsets are added to.
 */
#include "game/arena/GroundMover.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

using engine::Vector2;

void GroundMover::Start() {
  body_ = GetComponent<engine::Rigidbody2D>();
  start_ = transform().position();
  stop_ = waypoints.empty() ? 0 : 1;
  waitUntil_ = engine::Time::time() + wait;
}

Vector2 GroundMover::StopPosition(int stop) const {
  return stop == 0 ? start_ : start_ + waypoints[stop - 1];
}

void GroundMover::FixedUpdate() {
  if (waypoints.empty() || engine::Time::time() < waitUntil_) return;
  Vector2 pos = body_ ? body_->position() : transform().position();
  Vector2 goal = StopPosition(stop_);
  Vector2 next = Vector2::MoveTowards(pos, goal, speed * engine::Time::fixedDeltaTime());
  if (body_)
    body_->MovePosition(next);
  else
    transform().SetPosition(next);
  if (next == goal) {
    // The start counts as a stop, so two waypoints give the order 1, 2, 0, 1.
    stop_ = (stop_ + 1) % static_cast<int>(waypoints.size() + 1);
    waitUntil_ = engine::Time::time() + wait;
  }
}

}  // namespace game
