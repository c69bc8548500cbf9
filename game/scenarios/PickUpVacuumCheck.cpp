/*
 * Plays one throw and one pick-up with a real fighter and rifle and measures whether the weapon
 * returns. The fighter and rifle are spawned, given time to settle and joined by equipping; a
 * short press then throws the rifle, and a long one holds the control until the weapon is in hand
 * or time is up. Frames pass only in ctx.Step, and after each such wait the references are tested
 * before they are used again. Any loss ends the run with ok false and an error text.
 */
#include "game/scenarios/PickUpVacuumCheck.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/ai/AimHelper.h"
#include "game/common/GameplayStat.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {
constexpr int kRifle = 0;
constexpr int kFramesPerReport = 6;  // 0.1 s

// Keeps two decimals for the output: 3.14159 becomes 314.159, then 314, then 3.14.
float Round2(float v) { return std::round(v * 100.0f) / 100.0f; }
}  // namespace

Json RunVacuumCheck(engine::ScenarioContext& ctx) {
  // The templates may have been registered earlier in the process; they are added only when the
  // rifle's is absent.
  if (!engine::TemplateRegistry::Global().Has(WeaponTemplateName(kRifle))) RegisterWeaponTemplates();
  engine::Scene& scene = ctx.scene();
  FighterSandbox::AddFloor(scene);
  // Refs throughout: the frames in between may remove the fighter or dissolve the rifle.
  engine::Ref<SpiderController> fighter = FighterSandbox::SpawnFighter(scene, {0, 0});
  // This raw pointer is used only before the first Step; from then on the rifle is reached through
  // the weapon reference.
  engine::GameObject* rifle = scene.Instantiate(WeaponTemplateName(kRifle), {0, 14}, 0.0f);
  if (!fighter || !rifle) return {{"ok", false}, {"error", "no fighter or no rifle template"}};
  AddSandboxCamera(scene, fighter->GetPosition() + Vector2{30, 10}, 110.0f, nullptr);
  engine::Ref<WeaponManager> hand = fighter->weaponManager.get();
  engine::Ref<PickUpVacuum> vacuum = fighter->GetComponentInChildren<PickUpVacuum>();
  engine::Ref<Weapon> weapon = rifle->GetComponent<Weapon>();
  if (!hand || !vacuum || !weapon) return {{"ok", false}, {"error", "the fighter has no hand or vacuum"}};
  if (auto* aim = fighter->GetComponent<AimHelper>()) aim->aiming = false;
  ctx.Step(60);
  // Must be asked after every Step and before control or distance, as both follow these references
  // without a check of their own.
  auto gone = [&] { return !fighter || !hand || !vacuum || !weapon; };
  if (gone()) return {{"ok", false}, {"error", "the fighter or the rifle was gone"}};
  hand->EquipWeapon(weapon);
  hand->TargetDirection = Vector2{1.0f, 0.7f}.normalized();
  ctx.Step(30);

  // The pick-up control as the player's input sends it: the hand first, then the vacuum.
  auto control = [&](bool press) {
    hand->OnEquip(press);
    vacuum->OnEquip(press);
  };
  auto distance = [&] { return Vector2::Distance(weapon->GetPosition(), fighter->GetPosition()); };
  if (gone()) return {{"ok", false}, {"error", "the fighter or the rifle was gone"}};
  control(true);  // throws the rifle
  control(false);
  ctx.Step(90);
  if (gone()) return {{"ok", false}, {"error", "the fighter or the rifle was gone after the throw"}};
  const float thrownTo = distance();
  ctx.Emit({{"event", "landed"}, {"distance", Round2(thrownTo)}});

  control(true);
  // The default of 10 seconds gives 600 frames, or 100 reports. The limit is tested between groups
  // of six, so 0.25 seconds (15 frames) still runs 18.
  const int maxFrames = static_cast<int>(ctx.SecondsOr(10.0f) * 60.0f);
  int frames = 0;
  while (!weapon->equipped && frames < maxFrames) {
    ctx.Step(kFramesPerReport);
    frames += kFramesPerReport;
    if (gone()) return {{"ok", false}, {"error", "the fighter or the rifle was gone while vacuuming"}};
    ctx.Emit({{"t", Round2(frames / 60.0f)},
              {"distance", Round2(distance())},
              {"vacuuming", vacuum->vacuuming()},
              {"particles", vacuum->vacuumPs ? vacuum->vacuumPs->particleCount() : 0}});
  }
  // The control is let go and half a second passes before the verdict, so the weapon must still be
  // in hand then, not just have touched it.
  control(false);
  ctx.Step(30);
  if (gone()) return {{"ok", false}, {"error", "the fighter or the rifle was gone at the end"}};
  return {{"thrownTo", Round2(thrownTo)},
          {"ok", weapon->equipped && thrownTo > 0.0f},
          {"backInHand", weapon->equipped},
          {"secondsToHand", Round2(frames / 60.0f)},
          {"vacuumSeconds", Round2(fighter->stat->vacuum)}};
}

}  // namespace game
