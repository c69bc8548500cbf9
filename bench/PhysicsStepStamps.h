#pragma once
// Scene systems that note the moment just before and just after each physics step, so that a
// benchmark can tell the game's logic of a frame from the physics step itself.
#include <chrono>

#include "engine/core/Scene.h"

namespace bench {

struct PhysicsStepStamp : engine::SceneSystem {
  int at = 0;
  std::chrono::steady_clock::time_point time;
  explicit PhysicsStepStamp(int order) : at(order) {}
  void FixedStep(float) override { time = std::chrono::steady_clock::now(); }
  int order() const override { return at; }
};
/// Runs after every component's FixedUpdate, before the step.
struct BeforePhysicsStep : PhysicsStepStamp {
  explicit BeforePhysicsStep(engine::Scene&) : PhysicsStepStamp(-1000) {}
};
/// Runs once the step and its contact hooks are over.
struct AfterPhysicsStep : PhysicsStepStamp {
  explicit AfterPhysicsStep(engine::Scene&) : PhysicsStepStamp(1000) {}
};

}  // namespace bench
