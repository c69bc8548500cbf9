#pragma once
#include "engine/core/Json.h"

namespace engine {
class Scene;
}

namespace demos {

/// Fills the scene with the physics demo: a concave ground, boxes and balls of random sizes and
/// a chain of hinged links, all dropped from above. Placement draws on engine::Random, so a
/// seeded run repeats exactly. Adds a camera and sprites so that the scene can be watched.
void BuildPhysicsDemo(engine::Scene& scene);

/// {"bodies": dynamic bodies, "atRest": how many sleep or barely move, "steps": physics steps,
/// "hash": a hex digest of every body's position, rotation and velocities}.
engine::Json PhysicsDemoSummary(engine::Scene& scene);

/// Registers the scene "physics-demo" (builds the demo) and the scenario "physics-demo" (runs
/// it for --seconds, 5 by default, printing the bodies at rest once per simulated second).
void RegisterPhysicsDemo();

}  // namespace demos
