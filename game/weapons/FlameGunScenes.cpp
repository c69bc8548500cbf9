/*
 * Registers a scenario that passes a list of weapon ids to WeaponRange::GunRange and emits its
 * report lines with the shooter's lost health added. The range drives it through two callbacks:
 * one restores the camera and steps the context, the other extends and emits a line.
 */
#include "game/weapons/FlameGunScenes.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/SandboxCamera.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/weapons/WeaponRange.h"

namespace game {

using engine::Json;

void RegisterParticleGunScenarios() {
  engine::Registry::RegisterScenario("particle-guns", [](engine::ScenarioContext& ctx) {
    const Json& opt = ctx.options();
    WeaponRange::Options o;
    o.distance = opt.value("distance", 30.0f);
    o.seconds = ctx.SecondsOr(4.0f);
    o.weaponIds = {5, 9, 22};
    // An integer option replaces the whole list, so that gun runs alone; any other type leaves the
    // three ids.
    if (opt.contains("weapon") && opt["weapon"].is_number_integer()) o.weaponIds = {opt["weapon"].get<int>()};
    engine::Scene& scene = ctx.scene();
    // The range clears the scene for every gun: the camera comes back with the fighters (the
    // shooter is the first one made, at full health).
    auto frames = [&](int n) {
      auto* shooter = scene.FindObjectOfType<SpiderController>();
      // A distance of 30 puts the camera 15 units along x and 10 above the shooter, with 0.8 * 30
      // + 40 = 64 as the next argument.
      if (shooter && !scene.Find("Main Camera"))
        AddSandboxCamera(scene, shooter->GetPosition() + engine::Vector2{o.distance * 0.5f, 10.0f},
                         0.8f * o.distance + 40.0f, nullptr);
      ctx.Step(n);
    };
    auto report = [&](const Json& line) {
      Json l = line;
      // Looked up again for each line, since clearing the scene would leave a kept pointer
      // dangling.
      auto* shooter = scene.FindObjectOfType<SpiderController>();
      l["shooterHealthLost"] =
          shooter && shooter->health ? shooter->health->MaxHealth() - shooter->health->CurrentHealth() : 0.0f;
      ctx.Emit(l);
    };
    return WeaponRange::GunRange(scene, frames, o, report);
  });
}

}  // namespace game
