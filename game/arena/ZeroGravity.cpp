/*
 * Turns a scene's gravity off while it holds at least one of these markers. Awake and OnDestroy
 * keep a count per scene, and only its steps from 0 to 1 and from 1 to 0 call Apply.
 */
#include "game/arena/ZeroGravity.h"

#include <unordered_map>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arena/IGravitySwitch.h"

namespace game {

namespace {
std::unordered_map<const engine::Scene*, int>& MarkerCounts() {
  static std::unordered_map<const engine::Scene*, int> counts;
  return counts;
}
}  // namespace

int ZeroGravity::CountIn(const engine::Scene& scene) {
  auto it = MarkerCounts().find(&scene);
  return it == MarkerCounts().end() ? 0 : it->second;
}

void ZeroGravity::Awake() {
  _counted = true;
  if (++MarkerCounts()[&scene()] == 1) Apply(scene(), true);
}

void ZeroGravity::OnDestroy() {
  // A marker that never woke was not counted, so it must not lower the count.
  if (!_counted) return;
  _counted = false;
  auto it = MarkerCounts().find(&scene());
  if (it == MarkerCounts().end()) return;
  if (--it->second > 0) return;
  MarkerCounts().erase(it);
  Apply(scene(), false);
}

void ZeroGravity::Apply(engine::Scene& scene, bool zeroGravity) {
  // A current gravity switch is only told of the change, and the world's gravity is left untouched
  // here.
  if (IGravitySwitch* s = IGravitySwitch::Current()) {
    s->OnZeroGravityZones(zeroGravity);
    return;
  }
  engine::PhysicsWorld::Of(scene).SetGravity(zeroGravity ? engine::Vector2{}
                                                         : engine::PhysicsSettings::Current().gravity);
}

}  // namespace game
