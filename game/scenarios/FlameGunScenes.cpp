/*
 * Sets up a close-range shooting run for weapons 5, 9 and 22, or for one weapon when "weapon"
 * holds an integer. WeaponRange::GunRange does the firing and measuring; the callback adds the
 * shooter's health loss to a copy of each line before it is printed.
 */
#include "game/scenarios/FlameGunScenes.h"

#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/scenarios/WeaponRange.h"

namespace game {

using engine::Json;

void RegisterParticleGunScenarios() {
  engine::Registry::RegisterScenario("particle-guns", [](engine::ScenarioContext& ctx) {
    const Json& opt = ctx.options();
    WeaponRange::Options o;
    o.distance = opt.value("distance", 30.0f);
    o.seconds = ctx.SecondsOr(4.0f);
    o.weaponIds = {5, 9, 22};
    if (opt.contains("weapon") && opt["weapon"].is_number_integer()) o.weaponIds = {opt["weapon"].get<int>()};
    engine::Scene& scene = ctx.scene();
    auto report = [&](const Json& line) {
      Json l = line;
      auto* shooter = scene.FindObjectOfType<SpiderController>();
      // Full health less current health: 100 and 92 give 8.
      l["shooterHealthLost"] =
          shooter && shooter->health ? shooter->health->MaxHealth() - shooter->health->CurrentHealth() : 0.0f;
      ctx.Emit(l);
    };
    return WeaponRange::GunRange(scene, WeaponRange::FramesWithCamera(ctx, o.distance), o, report);
  });
}

}  // namespace game
