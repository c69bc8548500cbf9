#include "game/scenarios/WeaponRangeCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/ForceField.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/Mine.h"
#include "game/weapons/ParticleBlade.h"
#include "game/weapons/ParticleBlade2Direction.h"
#include "game/weapons/ParticleField.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace WeaponRangeCheck {

namespace {

constexpr int kFps = 60;
constexpr int kPressEvery = 6;
// Melee: the duel starts this far apart and the fighter walks in to this distance.
constexpr float kMeleeStart = 70.0f;
constexpr float kMeleeReach = 13.0f;
// A grenade is thrown with this much of its fuse left, so it goes off by the target.
constexpr float kCookLeft = 0.32f;
// Seconds between one throwable going off and the fighter taking the next.
constexpr float kBetweenThrows = 1.0f;

struct Duel {
  SpiderController* shooter = nullptr;
  SpiderController* target = nullptr;
};

Duel SetUp(engine::Scene& scene, const WeaponRange::RunFrames& frames, float distance) {
  scene.Clear();
  FighterSandbox::AddFloor(scene);
  Duel d;
  d.shooter = FighterSandbox::SpawnFighter(scene, {0, 0});
  d.target = FighterSandbox::SpawnFighter(scene, {distance, 0});
  if (!d.shooter || !d.target) return d;
  d.shooter->IsPlayer = true;
  d.shooter->RegisterEnemies({d.target});
  d.target->RegisterEnemies({d.shooter});
  d.shooter->RestoreHealth(100);
  d.target->RestoreHealth(100);
  frames(kFps / 2);  // settle
  return d;
}

std::vector<int> AllWeaponIds() {
  std::vector<int> ids;
  for (const std::string& name : engine::TemplateRegistry::Global().Names()) {
    if (name.rfind("Weapon/", 0) != 0) continue;
    const std::string rest = name.substr(7);
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), ::isdigit)) continue;
    ids.push_back(std::stoi(rest));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

Weapon* MakeWeapon(engine::Scene& scene, int id, SpiderController& holder) {
  engine::GameObject* o =
      scene.Instantiate(WeaponTemplateName(id), holder.GetPosition() + Vector2{0, 6}, 0.0f);
  Weapon* w = o ? o->GetComponent<Weapon>() : nullptr;
  if (!w) return nullptr;
  // The shooter plays the player's side: the weapon carries the profile's upgrade levels.
  w->SetParameter(w->PrefGetWeaponParameterDatas());
  holder.weaponManager->EquipWeapon(w);
  return w;
}

// How a catalogue kind is used in the trial.
std::string KindOf(const std::string& catalogueKind) {
  if (catalogueKind == "Grenade") return "grenade";
  if (catalogueKind == "Mine") return "mine";
  if (catalogueKind == "ParticleBlade2Direction") return "double blade";
  if (catalogueKind == "ParticleBlade") return "blade";
  return "gun";
}

// A blade's uses are its cuts: the physics steps in which one of its fields dealt damage.
int BladeStrikes(BaseBlade& blade) {
  int n = 0;
  for (const BaseBlade::Edge& e : blade.Edges())
    if (ParticleField* f = e.field->get(); f && f->forceField) n += f->forceField->strikes();
  return n;
}

// The trial of one weapon: the fighter uses it frame by frame as its kind is used.
struct Trial {
  Duel d;
  engine::Scene& scene;
  int id;
  engine::Ref<Weapon> weapon;
  std::string kind;
  int uses = 0;
  int frame = 0;
  float armedAt = -1.0f;
  float goneAt = -1.0f;

  bool Melee() const { return kind == "blade" || kind == "double blade"; }
  float Gap() const { return d.target->GetPosition().x - d.shooter->GetPosition().x; }

  // Throwables are used up: the fighter takes the next one while the target lives.
  void Restock() {
    if (weapon || (kind != "grenade" && kind != "mine") || d.shooter->IsDead()) return;
    // The next one is taken once the last blast is over, as a player would.
    const float now = engine::Time::time();
    if (goneAt < 0.0f) goneAt = now;
    if (now - goneAt < kBetweenThrows) return;
    goneAt = -1.0f;
    if (Weapon* w = MakeWeapon(scene, id, *d.shooter)) weapon = w;
    armedAt = -1.0f;
  }

  void Step() {
    WeaponManager& hand = *d.shooter->weaponManager;
    const float now = engine::Time::time();
    if (Melee()) {
      const bool close = Gap() < kMeleeReach;
      d.shooter->OnMove(close ? Vector2::zero() : Vector2{1.0f, 0.0f});
      if (!weapon || !weapon->equipped) return;
      if (!close) {
        weapon->Use(false);
        return;
      }
      if (kind == "double blade") {
        weapon->Use(true);
        return;
      }
      // The single blade: hold to charge a third of a second, release to thrust, again.
      weapon->Use(frame % 50 < 20);
      return;
    }
    if (!weapon) return;
    if (kind == "grenade" || kind == "mine") {
      if (!weapon->equipped) return;  // thrown: wait for it to go off
      if (armedAt < 0) {
        weapon->Use(true);
        armedAt = now;
        return;
      }
      auto* g = dynamic_cast<Grenade*>(weapon.get());
      const float wait = g ? std::max(g->armTime - kCookLeft, 0.1f) : 0.3f;
      if (now - armedAt < wait) return;
      // A flat throw at the target's body, a little above it.
      const Vector2 to =
          (d.target->health->transform().position() + Vector2{0, 3}) - hand.transform().position();
      hand.DisableAutoAim();
      hand.AimDirection(to.normalized());
      hand.ThrowWeapon();
      ++uses;
      return;
    }
    auto* gun = dynamic_cast<BaseGun*>(weapon.get());
    if (!gun || !gun->equipped) return;
    if (gun->shotType != BaseGun::WeaponShotType::PressAttack)
      gun->Use(frame % kPressEvery == 0);
    else if (frame == 0)
      gun->Use(true);
  }
};

}  // namespace

Json Run(engine::Scene& scene, const WeaponRange::RunFrames& frames, const Options& options,
         const WeaponRange::Report& report, const std::function<void(const std::string&)>& shot) {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  if (!engine::TemplateRegistry::Global().Has(kBulletTemplate)) RegisterWeaponTemplates();
  Json rows = Json::array();
  int kills = 0, withHits = 0;
  for (int id : options.weaponIds.empty() ? AllWeaponIds() : options.weaponIds) {
    const engine::TemplateRegistry::Entry* entry =
        engine::TemplateRegistry::Global().Find(WeaponTemplateName(id));
    if (!entry) continue;
    const std::string kind = KindOf(entry->values.value("kind", std::string()));
    const std::string name = entry->values.value("weaponName", std::string());
    const bool melee = kind == "blade" || kind == "double blade";
    Duel d = SetUp(scene, frames, melee ? kMeleeStart : options.distance);
    if (!d.shooter) break;
    Trial t{d, scene, id, nullptr, kind};
    t.weapon = MakeWeapon(scene, id, *d.shooter);
    if (!t.weapon) continue;
    frames(kFps / 2);  // aim
    int hits = 0;
    float lastHealth = d.target->health->CurrentHealth();
    auto sub = d.target->health->OnHealthChange.Subscribe([&](float) {
      const float now = d.target->health->CurrentHealth();
      if (now < lastHealth) ++hits;
      lastHealth = now;
    });
    const float start = engine::Time::time();
    float timeToKill = -1.0f;
    float ammoLeft = t.weapon->currentAmmo;
    const float startAmmo = ammoLeft;
    bool pictured = false;
    const int maxFrames = static_cast<int>(options.seconds * kFps);
    for (t.frame = 0; t.frame < maxFrames; ++t.frame) {
      t.Restock();
      t.Step();
      frames(1);
      if (t.weapon) ammoLeft = t.weapon->currentAmmo;
      if (auto* gun = dynamic_cast<BaseGun*>(t.weapon.get()))
        // Guns without projectiles (flames) count the ammunition they used.
        t.uses =
            std::max({t.uses, gun->projectilesFired(), static_cast<int>(std::ceil(startAmmo - ammoLeft))});
      if (auto* blade = dynamic_cast<BaseBlade*>(t.weapon.get())) t.uses = BladeStrikes(*blade);
      if (shot && !pictured && hits > 0) {
        frames(2);
        shot(std::to_string(id) + "-" + name);
        pictured = true;
      }
      if (d.target->health->dead) {
        timeToKill = engine::Time::time() - start;
        ++kills;
        break;
      }
      if (d.shooter->IsDead()) break;  // its own blast
      const bool throwable = kind == "grenade" || kind == "mine";
      if (!throwable && !t.weapon) break;                                  // gone
      if (!throwable && !d.shooter->weaponManager->equippedWeapon) break;  // thrown away empty
    }
    d.shooter->OnMove(Vector2::zero());
    const GameplayStat& stat = *d.shooter->stat;
    withHits += hits > 0 ? 1 : 0;
    Json row = {{"weaponId", id},
                {"name", name},
                {"kind", kind},
                {"uses", t.uses},
                {"hits", hits},
                {"damage", stat.damage},
                {"timeToKill", timeToKill},
                {"ammoLeft", ammoLeft},
                {"selfThrown",
                 stat.throwWeapon > t.uses * (kind == "grenade" || kind == "mine") && ammoLeft <= 0.0f}};
    if (report) report(row);
    rows.push_back(row);
  }
  const int n = static_cast<int>(rows.size());
  // Every weapon lands hits, and most of them kill.
  const bool ok = n > 0 && withHits == n && kills * 2 > n;
  return {{"weapons", rows}, {"count", n}, {"kills", kills}, {"withHits", withHits}, {"ok", ok}};
}

}  // namespace WeaponRangeCheck

void RegisterWeaponRangeCheck() {
  engine::Registry::RegisterScenario("weapon-range", [](engine::ScenarioContext& ctx) {
    WeaponRangeCheck::Options o;
    const Json& opt = ctx.options();
    o.distance = opt.value("distance", o.distance);
    o.seconds = ctx.SecondsOr(o.seconds);
    if (opt.contains("weapon") && opt["weapon"].is_number_integer()) o.weaponIds = {opt["weapon"].get<int>()};
    ScenarioShots shots(ctx);
    return WeaponRangeCheck::Run(
        ctx.scene(), WeaponRange::FramesWithCamera(ctx, o.distance), o,
        [&ctx](const Json& line) { ctx.Emit(line); }, [&shots](const std::string& name) { shots(name); });
  });
}

}  // namespace game
