#pragma once
// A scene fixture for weapon tests: the fighter fixture (real Box2D, the game's layers, the
// fighter template) plus the weapon templates, and guns built from small content records.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ai/AimHelper.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/BaseGun.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace game::testing {

struct WeaponTest : FighterTest {
  WeaponTest() { RegisterWeaponTemplates(); }

  /// Content of a gun of `kind` with these (non-upgradable) parameter values.
  static engine::Json GunContent(const std::string& kind, float damage, float ammo, float rate,
                                 float recoil = 0.0f, engine::Json extra = engine::Json::array()) {
    engine::Json params = engine::Json::array();
    auto add = [&](const char* type, float v) {
      params.push_back({{"type", type}, {"baseValue", v}, {"upgradable", false}});
    };
    add("Damage", damage);
    if (ammo >= 0) add("Ammo", ammo);
    add("ShootingRate", rate);
    add("Recoil", recoil);
    add("Accurate", 100);
    for (auto& e : extra) params.push_back(e);
    return {{"weaponId", 900},
            {"weaponName", "Test " + kind},
            {"kind", kind},
            {"origin", "Shop"},
            {"price", {{"type", "Coin"}, {"value", 100}}},
            {"colorMain", "Blue"},
            {"weaponTexture", "Weapon/Test" + kind},
            {"displayOffset", {0, 0}},
            {"displaySize", {1, 1}},
            {"defaultParameterLevel", 0},
            {"initUnlocked", false},
            {"parameters", params}};
  }

  /// A gun made from content at `position`, lying free (no gravity, so it stays put).
  template <class T = BaseGun>
  T* MakeGun(const engine::Json& content, engine::Vector2 position = {0, 40}, float rotation = 0.0f) {
    engine::TemplateRegistry::Global().Register("Weapon/Test", BuildWeapon, content);
    engine::GameObject* o = scene.Instantiate("Weapon/Test", position, rotation);
    o->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    return o->GetComponent<T>();
  }

  /// Switches the fighter's self-aim off so a test can set the aim itself.
  static void ManualAim(SpiderController* s) {
    if (auto* aim = s->GetComponent<AimHelper>()) aim->aiming = false;
  }

  /// Counts live objects named `name`.
  int Count(const std::string& name) const {
    int n = 0;
    for (engine::GameObject* o : scene.objects())
      if (o->name == name && !o->destroyed()) ++n;
    return n;
  }
};

}  // namespace game::testing
