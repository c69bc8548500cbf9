#pragma once
// A scene fixture for the brain and the movement planner: the weapon fixture (real Box2D, the
// fighter and weapon templates) plus ground pieces that carry walking paths, as arenas have.
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/ai/AimHelper.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/MapDefinition.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/templates/MapGroundBuilder.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {

struct AiTest : WeaponTest {
  int grounds = 0;

  /// A static box ground with a walking path, centred at `center`.
  engine::GameObject* Platform(engine::Vector2 center, engine::Vector2 size) {
    GroundDefinition g;
    g.shape = GroundShapeKind::Box;
    g.body = GroundBody::Static;
    g.position = center;
    g.size = size;
    return MapGroundBuilder::Build(scene, nullptr, g, grounds++);
  }
  /// A floor whose top is at y = 0.
  engine::GameObject* Floor(float width = 1200.0f) { return Platform({0, -10}, {width, 20}); }

  /// A fighter whose planner drives it, with the aim skill and AI level of `level`; its brain is
  /// released only when `fight` is set.
  SpiderController* Computer(engine::Vector2 feet, int level = 10, bool fight = true) {
    SpiderController* s = Spawn(feet);
    s->SetBrain(true);
    s->ai->SetAILevel(level);
    s->GetComponentInChildren<AimHelper>()->SetAccurate(static_cast<float>(level));
    if (fight) s->ai->StartFighting();
    return s;
  }
  /// A fighter that stands where it is put, with plenty of health.
  SpiderController* Dummy(engine::Vector2 feet) {
    SpiderController* s = Spawn(feet);
    s->SetBaseHealth(100000.0f);
    s->RestoreHealth(100.0f);
    return s;
  }
  static SpiderMoveHelper* Planner(SpiderController* s) {
    return s->GetComponentInChildren<SpiderMoveHelper>();
  }
  static void Enemies(SpiderController* a, SpiderController* b) {
    a->RegisterEnemies({b});
    if (b) b->RegisterEnemies({a});
  }
  /// A gun from the catalogue kinds, held by `s`.
  BaseGun* GiveGun(SpiderController* s, const std::string& kind = "RifleGun", float ammo = 500.0f) {
    BaseGun* gun = MakeGun(GunContent(kind, 1.0f, ammo, 8.0f), s->GetPosition() + engine::Vector2{0, 6});
    gun->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
    s->weaponManager->EquipWeapon(gun);
    return gun;
  }
  /// The weapon register that unarmed fighters search.
  void WeaponRegister() {
    scene.CreateGameObject("WeaponSpawnedManager")->AddComponent<WeaponSpawnedManager>();
  }

  static bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

}  // namespace game::testing
