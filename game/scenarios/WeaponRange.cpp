#include "game/scenarios/WeaponRange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/BaseGun.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace WeaponRange {

namespace {

constexpr int kFramesPerSecond = 60;
// Presses 0.1 s apart for guns the AI works press by press.
constexpr int kPressEveryFrames = 6;

void EnsureTemplates() {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  if (!engine::TemplateRegistry::Global().Has(kBulletTemplate)) RegisterWeaponTemplates();
  // The catalogue's upgrade curves shape every parameter's value, as in the game; the range
  // reads the content only and leaves the profile's first-run steps to the game.
  if (!GameData::IsLoaded()) GameData::LoadContent(engine::Content::Root());
}

struct Duel {
  SpiderController* shooter = nullptr;
  SpiderController* target = nullptr;
};

Duel SetUp(engine::Scene& scene, const RunFrames& frames, float distance) {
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
  frames(kFramesPerSecond / 2);  // settle
  return d;
}

/// Degrees between where the held gun points and the line from its muzzle to the target.
float AimError(BaseGun& gun, Vector2 target) {
  const Vector2 muzzle = gun.point ? gun.point->transform().position() : gun.transform().position();
  const Vector2 toTarget = target - muzzle;
  return std::fabs(Vector2::SignedAngle(gun.transform().up(), toTarget));
}

}  // namespace

std::vector<int> GunIds() {
  EnsureTemplates();
  std::vector<int> ids;
  for (const std::string& name : engine::TemplateRegistry::Global().Names()) {
    if (name.rfind("Weapon/", 0) != 0) continue;
    const std::string rest = name.substr(7);
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), ::isdigit)) continue;
    // Only guns: grenades, mines, blades and beams have weapon templates too.
    const CatalogueWeapon* entry = GameData::GetWeapon(std::stoi(rest));
    if (entry && !IsGunKind(entry->kind)) continue;
    ids.push_back(std::stoi(rest));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

Json GunRange(engine::Scene& scene, const RunFrames& frames, const Options& options, const Report& report) {
  EnsureTemplates();
  Json guns = Json::array();
  int kills = 0;
  float automaticMin = 1.0f;
  bool everyGunFired = true;
  for (int id : options.weaponIds.empty() ? GunIds() : options.weaponIds) {
    Duel d = SetUp(scene, frames, options.distance);
    if (!d.shooter) break;
    engine::GameObject* o =
        scene.Instantiate(WeaponTemplateName(id), d.shooter->GetPosition() + Vector2{0, 6}, 0.0f);
    auto* gun = o ? o->GetComponent<BaseGun>() : nullptr;
    if (!gun) {
      if (o) scene.Destroy(o);
      continue;
    }
    engine::Ref<BaseGun> gunRef(gun);
    // The shooter plays the player's side, so the gun carries the profile's upgrade levels.
    gun->SetParameter(gun->PrefGetWeaponParameterDatas());
    WeaponManager* hand = d.shooter->weaponManager.get();
    hand->EquipWeapon(gun);
    frames(kFramesPerSecond / 2);  // aim
    // What one hit deals now, with the levels in force (the gun may be gone after the trial).
    const int damagePerHit = gun->damage();
    const float damageValue = gun->ParameterValue(WeaponParameterType::Damage);
    Json levels = Json::object();
    for (const WeaponParameterData& p : gun->ParameterDatas)
      levels[WeaponParameterTypeName(p.type)] = p.level;

    // A hit is a shot that hurt the target: one shot can hurt it more than once (a rocket's
    // direct hit and then its blast), so a drop in health counts as a hit only while fewer hits
    // than shots fired have been counted. Every drop is still reported as a damage event.
    int hits = 0, damageEvents = 0, shots = 0;
    // Guns that spray particles (flamethrowers) fire no counted shots: their trial is cut into
    // 0.1 s windows instead, and a window in which fuel burned and the target lost health is a hit.
    int fireWindows = 0, hitWindows = 0;
    bool hurtInWindow = false;
    float lastHealth = d.target->health->CurrentHealth();
    auto sub = d.target->health->OnHealthChange.Subscribe([&](float) {
      float now = d.target->health->CurrentHealth();
      if (now < lastHealth) {
        ++damageEvents;
        hurtInWindow = true;
        const int fired = gunRef ? gunRef->projectilesFired() : shots;
        if (hits < fired) ++hits;
      }
      lastHealth = now;
    });
    const bool pressByPress = gun->shotType != BaseGun::WeaponShotType::PressAttack;
    const float start = engine::Time::time();
    float timeToKill = -1.0f;
    float ammoLeft = gun->currentAmmo;
    const float startAmmo = ammoLeft;
    const int maxFrames = static_cast<int>(options.seconds * kFramesPerSecond);
    const Vector2 shooterStart = d.shooter->GetPosition();
    const Vector2 targetStart = d.target->GetPosition();
    float aimErrorSum = 0.0f, aimErrorMax = 0.0f, slide = 0.0f, shove = 0.0f;
    int aimSamples = 0;
    int firstHitFrame = -1;
    float firstHitShove = 0.0f;
    Vector2 beforeFirstHit = targetStart;
    float windowAmmo = ammoLeft;
    for (int f = 0; f < maxFrames; ++f) {
      if (f % kPressEveryFrames == 0) {
        if (f > 0 && ammoLeft < windowAmmo) {
          ++fireWindows;
          if (hurtInWindow) ++hitWindows;
        }
        windowAmmo = ammoLeft;
        hurtInWindow = false;
      }
      if (gunRef && gunRef->equipped) {
        if (pressByPress)
          gunRef->Use(f % kPressEveryFrames == 0);
        else if (f == 0)
          gunRef->Use(true);
        ammoLeft = gunRef->currentAmmo;
        shots = gunRef->projectilesFired();
      }
      frames(1);
      if (gunRef) {
        ammoLeft = gunRef->currentAmmo;
        shots = gunRef->projectilesFired();
      }
      if (gunRef && gunRef->equipped && !d.target->health->dead) {
        const float error = AimError(*gunRef, d.target->GetPosition());
        aimErrorSum += error;
        aimErrorMax = std::max(aimErrorMax, error);
        ++aimSamples;
      }
      if (f < 2 * kFramesPerSecond)
        slide = std::max(slide, Vector2::Distance(d.shooter->GetPosition(), shooterStart));
      if (!d.target->health->dead)
        shove = std::max(shove, Vector2::Distance(d.target->GetPosition(), targetStart));
      // How far one hit moves the target: its largest distance within half a second of the
      // first hit from where it stood just before it.
      if (firstHitFrame < 0 && hits > 0) firstHitFrame = f;
      if (firstHitFrame < 0) beforeFirstHit = d.target->GetPosition();
      if (firstHitFrame >= 0 && f - firstHitFrame <= kFramesPerSecond / 2 && !d.target->health->dead)
        firstHitShove = std::max(firstHitShove, Vector2::Distance(d.target->GetPosition(), beforeFirstHit));
      if (d.target->health->dead) {
        timeToKill = engine::Time::time() - start;
        ++kills;
        break;
      }
      if (!hand->equippedWeapon) break;  // thrown away empty
    }
    if (ammoLeft < windowAmmo) {  // the last, unfinished window
      ++fireWindows;
      if (hurtInWindow) ++hitWindows;
    }
    const bool sprays = shots == 0 && fireWindows > 0;
    const float hitRate = shots > 0      ? static_cast<float>(hits) / static_cast<float>(shots)
                          : sprays       ? static_cast<float>(hitWindows) / static_cast<float>(fireWindows)
                                         : 0.0f;
    const GameplayStat& stat = *d.shooter->stat;
    Json line = {{"weaponId", id},
                 {"name", gun ? gun->Identifier.weaponName : ""},
                 {"damagePerHit", damagePerHit},
                 {"damageValue", damageValue},
                 {"levels", levels},
                 {"shots", shots},
                 {"hits", hits},
                 {"damageEvents", damageEvents},
                 {"damage", stat.damage},
                 {"timeToKill", timeToKill},
                 {"ammoLeft", ammoLeft},
                 {"selfThrown", stat.throwWeapon > 0 && ammoLeft <= 0.0f},
                 {"hitRate", hitRate},
                 {"fireWindows", fireWindows},
                 {"hitWindows", hitWindows},
                 {"automatic", !pressByPress},
                 {"aimErrorMean", aimSamples > 0 ? aimErrorSum / static_cast<float>(aimSamples) : 0.0f},
                 {"aimErrorMax", aimErrorMax},
                 {"shooterSlide", slide},
                 {"targetShove", shove},
                 {"firstHitShove", firstHitShove}};
    if (report) report(line);
    guns.push_back(line);
    if (!pressByPress && shots > 0) automaticMin = std::min(automaticMin, line["hitRate"].get<float>());
    everyGunFired = everyGunFired && (shots > 0 || ammoLeft < startAmmo);
  }
  // Every gun fired, and at the usual fighting distance every automatic gun lands half its shots.
  const bool ok = !guns.empty() && everyGunFired && (options.distance > 60.0f || automaticMin >= 0.5f);
  return {{"guns", guns},
          {"kills", kills},
          {"distance", options.distance},
          {"automaticHitRateMin", automaticMin},
          {"ok", ok}};
}

Json Dismember(engine::Scene& scene, const RunFrames& frames, const Report& report) {
  EnsureTemplates();
  Duel d = SetUp(scene, frames, 15.0f);
  if (!d.shooter) return {{"error", "no fighter"}};
  engine::Ref<SpiderController> victim(d.target);
  std::vector<engine::Ref<engine::Rigidbody2D>> parts;
  for (auto* rb : d.target->GetComponentsInChildren<engine::Rigidbody2D>()) parts.emplace_back(rb);
  Vector2 centre = d.target->GetPosition();
  d.target->RestoreHealth(10);
  auto hit = MakeDamageInformation("close shot", 40, {20, 6}, engine::Vector3(centre));
  hit->tear = true;
  d.target->health->Damage(hit, d.shooter);
  const float died = engine::Time::time();
  const bool dead = d.target->health->dead;
  frames(kFramesPerSecond / 2);
  int flung = 0;
  float spread = 0.0f, fastest = 0.0f;
  for (auto& rb : parts) {
    if (!rb) continue;
    float away = Vector2::Distance(rb->position(), centre);
    spread = std::max(spread, away);
    fastest = std::max(fastest, rb->velocity().magnitude());
    if (rb->bodyType() == engine::RigidbodyType2D::Dynamic) ++flung;
  }
  Json mid = {{"dead", dead},
              {"parts", parts.size()},
              {"dynamicParts", flung},
              {"spread", spread},
              {"fastest", fastest}};
  if (report) report(mid);
  float removedAfter = -1.0f;
  // The lowest a part gets before the fighter is removed: the floor's top is y = 0, and a part
  // with nothing to stand on would sink without end.
  float lowestPart = 0.0f;
  for (int f = 0; f < 5 * kFramesPerSecond && victim; ++f) {
    frames(1);
    for (auto& rb : parts)
      if (rb) lowestPart = std::min(lowestPart, rb->position().y);
  }
  if (!victim) removedAfter = engine::Time::time() - died;
  return {{"dead", dead},
          {"kills", d.shooter->stat->kill},
          {"parts", parts.size()},
          {"dynamicParts", flung},
          {"spread", spread},
          {"removedAfter", removedAfter},
          {"lowestPart", lowestPart},
          {"ok", dead && flung > 0 && lowestPart > -5.0f}};
}

RunFrames FramesWithCamera(engine::ScenarioContext& ctx, float distance) {
  return [&ctx, distance](int n) {
    engine::Scene& scene = ctx.scene();
    auto* shooter = scene.FindObjectOfType<SpiderController>();
    if (shooter && !scene.Find("Main Camera"))
      AddSandboxCamera(scene, shooter->GetPosition() + Vector2{distance * 0.5f, 10.0f},
                       0.8f * distance + 40.0f, nullptr);
    ctx.Step(n);
  };
}

}  // namespace WeaponRange

void RegisterWeaponScenes() {
  using engine::ScenarioContext;
  engine::Registry::RegisterScenario("gun-range", [](ScenarioContext& ctx) {
    WeaponRange::Options o;
    const Json& opt = ctx.options();
    o.distance = opt.value("distance", o.distance);
    o.seconds = ctx.SecondsOr(o.seconds);
    if (opt.contains("weapon") && opt["weapon"].is_number_integer()) o.weaponIds = {opt["weapon"].get<int>()};
    return WeaponRange::GunRange(ctx.scene(), WeaponRange::FramesWithCamera(ctx, o.distance), o,
                                 [&ctx](const Json& line) { ctx.Emit(line); });
  });
  engine::Registry::RegisterScenario("dismember", [](ScenarioContext& ctx) {
    return WeaponRange::Dismember(ctx.scene(), WeaponRange::FramesWithCamera(ctx, 15.0f),
                                  [&ctx](const Json& line) { ctx.Emit(line); });
  });
}

}  // namespace game
