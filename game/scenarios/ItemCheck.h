#pragma once
#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace engine {
class GameObject;
class Scene;
class ScenarioContext;
}  // namespace engine

namespace game {

class SpiderController;

/// Registers the headless scenario "item-check": a level of the real game is played to the
/// fight; once an enemy is in, each in-match item is made above the player's fighter, floats
/// there through its first second and then comes to the fighter, which takes it. Prints for
/// each what it did (health before and after, enemies frozen and thawed 5 s later, ammunition,
/// immortality against a hit, the speed multipliers); `"ok"` only when every item worked.
/// `--shots DIR` keeps a picture of each item before and after it is taken.
void RegisterItemCheck();

namespace ItemCheck {

/// Everything one round of items needs: the scene, a way to run frames, the fighter that takes
/// them, where the items are made (null: the scene root) and a picture hook (may be empty).
struct Round {
  engine::Scene& scene;
  std::function<void(int frames)> step;
  SpiderController& fighter;
  engine::GameObject* parent = nullptr;
  std::function<void(const std::string& moment)> shot;
};

/// Has `round.fighter` take each item kind once, in the order freeze, heal, ammunition,
/// immortality, speed, and returns {"ok": every item worked, "items": [one record per item]}.
/// The freeze needs the match controller and its enemies; the ammunition a held weapon.
engine::Json TakeEachItem(const Round& round);

/// The same round on a plain floor in the context's scene (cleared first): the match controller
/// and its registers, the player's fighter with the profile's weapon and two enemies standing
/// by. For checks that play no level; `shot` may be empty.
engine::Json InASandbox(engine::ScenarioContext& ctx, const std::function<void(const std::string&)>& shot);

}  // namespace ItemCheck

}  // namespace game
