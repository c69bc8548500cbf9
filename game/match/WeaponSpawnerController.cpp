/*
 * Puts weapons into the map on a timer. Update checks the switch, the pause and the free-weapon
 * cap, then SpawnRandomWeapon picks a weapon, its levels and a point. The timed path and
 * SpawnPrimary both end in SpawnWeaponSequence, which builds the weapon after a wait, and both
 * take points from the same bag, so Awake has to fill it first. Nothing spawns on the timer until
 * StartSpawn(true) has been called and the weapon list is filled. When the cap refuses a spawn,
 * ClearStaleWeapon runs instead and may dissolve one weapon to make room.
 */
#include "game/match/WeaponSpawnerController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/arena/SpawnPointMarker.h"
#include "game/data/UserData.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/weapons/CatalogueWeapon.h"
#include "game/weapons/ISpawnedWeapon.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplateName.h"

namespace game {

std::pair<int, int> WeaponSpawnerController::LevelWindow(int level) {
  // Integer division makes the window move in steps: level 25 gives [2, 16]. The low end stops at
  // 10 from level 100, the high end at 30 from level 52.
  return {engine::Mathf::Clamp(level / 10, 0, 10), engine::Mathf::Clamp(level / 2 + 4, 4, 30)};
}

std::vector<const CatalogueWeapon*> WeaponSpawnerController::Candidates(
    const std::vector<const CatalogueWeapon*>& list, int level, const engine::TemplateRegistry& templates) {
  auto [low, high] = LevelWindow(level);
  std::vector<const CatalogueWeapon*> out;
  for (const CatalogueWeapon* w : list) {
    if (!w) continue;
    int index = w->identifier.weaponIndex;
    // Both ends of the window count as inside.
    if (index >= low && index <= high && templates.Has(WeaponTemplateName(w->identifier.weaponId)))
      out.push_back(w);
  }
  return out;
}

void WeaponSpawnerController::Awake() { bag.Build(gameObject()); }

void WeaponSpawnerController::OnEnable() { SpawnPointMarker::ShowAllIn(gameObject(), false); }

// Leaves lastSpawnTime alone, so switching on long after the last spawn lets the next Update spawn
// at once. Switching off does not stop a sequence already waiting to build its weapon.
void WeaponSpawnerController::StartSpawn(bool isSpawn) {
  canSpawn = isSpawn;
  spawnDelay = kMinSpawnDelay;
}

// Copies pointers only, so the catalogue entries must outlive this list. A new list may log the
// empty-window warning again.
void WeaponSpawnerController::SetWeaponList(const std::vector<CatalogueWeapon*>& list) {
  weaponList.assign(list.begin(), list.end());
  warnedEmptyWindow_ = false;
}

void WeaponSpawnerController::Update() {
  if (!canSpawn) return;
  const float now = engine::Time::time();
  if (now < lastSpawnTime + spawnDelay) return;
  if (weaponList.empty()) return;
  // A refused attempt keeps the clock, so a weapon follows as soon as a free one is taken.
  if (WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance(); weapons && !weapons->CanSpawn()) {
    ClearStaleWeapon(now);
    return;
  }
  // Lying times count only through an unbroken spell of refusals; one allowed spawn starts them
  // all afresh.
  freeSince_.clear();
  lastSpawnTime = now;
  // The first spawn after a reset raises the pause to 5 s, the sixth to 10 s. Clock and pause
  // advance even if no candidate is found.
  spawnDelay = engine::Mathf::Clamp(spawnDelay + 1.0f, kMinSpawnDelay, kMaxSpawnDelay);
  SpawnRandomWeapon();
}

void WeaponSpawnerController::ClearStaleWeapon(float now) {
  WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance();
  std::vector<Weapon*> free;
  for (ISpawnedWeapon* s : weapons ? weapons->GetCanPickupWeaponList() : std::vector<ISpawnedWeapon*>{})
    if (auto* c = dynamic_cast<engine::Component*>(s))
      if (Weapon* w = c->GetComponent<Weapon>()) free.push_back(w);
  // Taken, dissolving or gone since: forgotten (a weapon dropped again starts a fresh count).
  std::erase_if(freeSince_, [&](const auto& e) { return !e.first || std::find(free.begin(), free.end(), e.first.get()) == free.end(); });
  for (Weapon* w : free)
    if (std::none_of(freeSince_.begin(), freeSince_.end(), [w](const auto& e) { return e.first.get() == w; }))
      freeSince_.emplace_back(w, now);
  auto oldest = std::min_element(freeSince_.begin(), freeSince_.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
  // The end check must come first, as the list may be empty. A weapon noted at 50 s goes at the
  // first refused attempt from 70 s on.
  if (oldest == freeSince_.end() || now < oldest->second + kStaleFreeSeconds) return;
  oldest->first->Disintegrate(false);
  freeSince_.erase(oldest);
}

void WeaponSpawnerController::SpawnRandomWeapon() {
  const int level = UserData::CurrentLevel();
  // Drawing from the window's members (rather than redrawing the whole list until one fits)
  // gives the same odds and cannot loop forever on a list with nothing in the window.
  std::vector<const CatalogueWeapon*> candidates = Candidates(weaponList, level, scene().templates());
  if (candidates.empty()) {
    if (!warnedEmptyWindow_) {
      auto [low, high] = LevelWindow(level);
      engine::Log::Warn(name() + ": no weapon of the spawn list with an index in [" + std::to_string(low) +
                        ", " + std::to_string(high) + "] can be built; no weapon spawns");
    }
    warnedEmptyWindow_ = true;
    return;
  }
  const CatalogueWeapon* weapon =
      candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  std::vector<WeaponParameterData> levels = weapon->GetWeaponParameterDatasForLevelPlaying(level);
  engine::Vector2 at = bag.Position(bag.Draw(), transform().position());
  StartSequence(SpawnWeaponSequence(weapon->identifier.weaponId, std::move(levels), at));
}

void WeaponSpawnerController::SpawnPrimary(const CatalogueWeapon* weapon,
                                           const std::vector<WeaponParameterData>& weaponParameterDatas) {
  // Happens before the null check, so point 0 leaves the bag even when there is no weapon to
  // spawn.
  bag.Remove(0);
  if (!weapon) return;
  StartSequence(SpawnWeaponSequence(weapon->identifier.weaponId, weaponParameterDatas, PrimaryPosition()));
}

engine::Vector2 WeaponSpawnerController::PrimaryPosition() {
  // A found spot is kept for later calls; a failed search is repeated each time.
  if (!primary) {
    engine::GameObject* map = gameObject().parent();
    if (engine::GameObject* spot = map ? map->FindChild("WeaponPrimary") : nullptr) primary = spot;
  }
  if (primary) return primary->transform().position();
  return bag.Position(0, transform().position());
}

// Levels are taken by value because the sequence outlives its caller; a reference could dangle
// after the wait.
engine::Sequence WeaponSpawnerController::SpawnWeaponSequence(int weaponId,
                                                              std::vector<WeaponParameterData> levels,
                                                              engine::Vector2 position) {
  ShowPreSpawnFX(scene(), preSpawnFX, position);
  co_await engine::WaitSeconds(kPreSpawnSeconds);

  engine::GameObject* o = scene().Instantiate(WeaponTemplateName(weaponId), position, kLyingRotation);
  Weapon* weapon = o ? o->GetComponent<Weapon>() : nullptr;
  if (!weapon) {
    engine::Log::Warn(name() + ": weapon " + std::to_string(weaponId) + " could not be built");
    if (o) engine::Destroy(o);
    co_return;
  }
  // The levels go to this instance only; the catalogue entry keeps its own.
  weapon->SetParameter(levels);
  // The weapon enters the spawned-weapon register itself once it first runs (it makes its
  // register entry then); the off-and-on restarts its pick-up effects from the spawn spot.
  o->SetActive(false);
  o->SetActive(true);
}

}  // namespace game
