/*
 * Supplies the steps from which the AI scenarios put together a fight: content and templates, an
 * arena, fighters scaled by level, and weapons in their hands. Prepare has to come first, because
 * Arm finds its weapons in the global template registry. The other functions work on the scene or
 * the fighters they are given and keep no state here.
 */
#include "game/scenarios/AiScenarioKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "game/ai/AimHelper.h"
#include "game/ai/SpiderAI.h"
#include "game/arena/Map.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/scenarios/ArenaScenes.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenes/GameplayScene.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/CatalogueWeapon.h"
#include "game/weapons/Weapon.h"

namespace game::AiScenarioKit {

using engine::Vector2;

bool Prepare(engine::Scene& scene, std::string* error) {
  if (!EnsureGameContent(error)) return false;
  RegisterWeaponTemplates();
  // Weapons register themselves here, so that an unarmed fighter can go for a dropped one.
  scene.CreateGameObject("WeaponSpawnedManager")->AddComponent<WeaponSpawnedManager>();
  return true;
}

Map* BuildMap(engine::Scene& scene, int mapId) {
  BuildArena(scene, engine::Json{{"map", mapId}});
  return scene.FindObjectOfType<Map>();
}

SpiderController* MakeFighter(engine::Scene& scene, Vector2 feet, int level) {
  SpiderController* f = FighterSandbox::SpawnFighter(scene, feet);
  if (!f) return nullptr;
  f->IsPlayer = false;
  f->SetBrain(true);
  // Speed limit and health grow linearly with the level: level 10 gives 160 and 120, level 50
  // gives 200 and 200.
  f->SetLimitVelocity(static_cast<float>(level) + 150.0f);
  f->SetBaseHealth(static_cast<float>(level) * 2.0f + 100.0f);
  f->RestoreHealth(100.0f);
  if (auto* aim = f->GetComponentInChildren<AimHelper>(true)) aim->SetAccurate(static_cast<float>(level));
  if (f->ai) {
    f->ai->AIAccept = true;
    f->ai->SetAILevel(level);
  }
  return f;
}

bool Arm(SpiderController& fighter, int weaponId) {
  const std::string name = WeaponTemplateName(weaponId);
  // Tested before anything is created, so an unknown weapon id fails without touching the scene.
  if (!fighter.weaponManager || !engine::TemplateRegistry::Global().Has(name)) return false;
  engine::GameObject* o = fighter.scene().Instantiate(name, fighter.GetPosition() + Vector2{0, 6}, 0.0f);
  Weapon* w = o ? o->GetComponent<Weapon>() : nullptr;
  if (!w) {
    // An instance without a Weapon component is removed again, so that a failed call leaves no
    // stray object in the arena.
    if (o) engine::Destroy(o);
    return false;
  }
  fighter.weaponManager->EquipWeapon(w);
  return true;
}

void Pair(SpiderController& a, SpiderController& b) {
  a.RegisterEnemies({&b});
  b.RegisterEnemies({&a});
}

std::string HeldKind(const SpiderController& fighter) {
  const Weapon* w = fighter.weaponManager ? fighter.weaponManager->equippedWeapon.get() : nullptr;
  if (!w) return "";
  const CatalogueWeapon* entry = GameData::GetWeapon(w->Identifier.weaponId);
  // A held weapon that the catalogue does not list gives "Other", which keeps it apart from the
  // empty string of an empty hand.
  return entry ? entry->kind : "Other";
}

// The casts cut toward zero: 12.9 becomes 12 and -3.7 becomes -3.
engine::Json Point(Vector2 p) { return engine::Json::array({static_cast<int>(p.x), static_cast<int>(p.y)}); }

}  // namespace game::AiScenarioKit
