#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Scene;
}  // namespace engine

namespace game {

class SpiderController;

/// Test grounds for one fighter, shared by the sandbox scene, the headless scenarios, the tests
/// and the benchmark. Ground pieces are static boxes on the "World" layer (movable ones on
/// "DynamicWorld"), drawn as flat shapes.
namespace FighterSandbox {

/// A static box of `size` centred at `center`, turned by `rotation` degrees.
engine::GameObject* AddGround(engine::Scene& scene, const std::string& name, engine::Vector2 center,
                              engine::Vector2 size, float rotation = 0.0f);
/// A flat floor whose top is at y = 0, `width` wide, centred on x = 0.
engine::GameObject* AddFloor(engine::Scene& scene, float width = 2000.0f);
/// A movable crate (dynamic body).
engine::Rigidbody2D* AddCrate(engine::Scene& scene, engine::Vector2 center, float size, float mass);
/// A kinematic platform of `size` that moves from `from` to `to` and back at `speed` units/s.
engine::Rigidbody2D* AddMovingPlatform(engine::Scene& scene, engine::Vector2 from, engine::Vector2 to,
                                       engine::Vector2 size, float speed);
/// The whole sandbox: floor, slopes up to a ledge, a ceiling to web onto, a crate, a moving
/// platform and side walls.
void BuildPlayground(engine::Scene& scene);
/// A fighter from the fighter template with its feet on the ground at `feet`.
SpiderController* SpawnFighter(engine::Scene& scene, engine::Vector2 feet);

}  // namespace FighterSandbox
}  // namespace game
