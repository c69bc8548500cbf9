/*
 * Passes a map's switches on to the spawners found among its children, and its style to the
 * scene's background and weather controllers. Nothing found is kept: each call searches again. A
 * missing spawner usually costs a logged warning, while a missing background or weather controller
 * is skipped silently. Start draws the weather and OnDestroy switches it off; SetStyle works on
 * either side of Start because it redraws only when a weather is already on.
 */
#include "game/arena/Map.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/arena/BackgroundManager.h"
#include "game/arena/GroundShapeCustomize.h"
#include "game/arena/LevelBounds.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/arena/MapStyle.h"
#include "game/arena/PlayerSpawnController.h"
#include "game/arena/WeatherController.h"

namespace game {

// Returns null after the warning, so callers must test the result before using it.
template <class T>
T* Map::FindSwitch(const char* what) const {
  T* s = GetComponentInChildren<T>(true);
  // A map without the spawner its controller switches is a content fault; say so once per
  // call instead of failing the level.
  if (!s) engine::Log::Warn("Map " + std::to_string(id) + " has no " + what + "; switch ignored");
  return s;
}

// Markers at (-100, -50) and (300, 150) give a centre of (100, 50) and a size of (400, 200).
engine::Bounds2D Map::GetLevelBound() const {
  auto* bounds = GetComponentInChildren<LevelBounds>(true);
  if (!bounds) return engine::Bounds2D::FromCenterSize(transform().position(), {});
  engine::Vector2 a = bounds->minPosition(), b = bounds->maxPosition();
  return engine::Bounds2D::FromCenterSize((a + b) * 0.5f, {b.x - a.x, b.y - a.y});
}

engine::Vector2 Map::GetPlayerSpawnPosition() const {
  if (auto* spawner = FindSwitch<PlayerSpawnController>("player spawner"))
    return spawner->GetRandomSpawnPosition();
  return transform().position();
}

void Map::SetStyle(const MapStyle& style) {
  for (GroundShapeCustomize* g : GetComponentsInChildren<GroundShapeCustomize>(true))
    g->SetColor(style.groundEdgeColor, style.groundFillColor);
  if (BackgroundManager* bg = BackgroundManager::Find(scene())) bg->LoadBackground(style.id);
  // Each style has its own weathers (no snow in the desert); the draw happens once the map is
  // active, or again now if it already is.
  if (WeatherController* weather = WeatherController::Find(scene())) {
    // Read before UseStyle, so it tells whether a weather was on under the old style.
    bool wasOn = weather->current() != nullptr;
    weather->UseStyle(style.id);
    if (wasOn) weather->RandomWeather();
  }
}

void Map::StartSpawnEnemy(bool isSpawn) {
  if (auto* s = FindSwitch<IEnemySpawnSwitch>("enemy spawner")) s->StartSpawn(isSpawn);
}

void Map::StartSpawnItem(bool start) {
  if (auto* s = FindSwitch<IItemSpawnSwitch>("item spawner")) s->StartSpawn(start);
}

void Map::StartSpawnWeapon(bool /*isStart*/) {
  if (auto* s = FindSwitch<IWeaponSpawnSwitch>("weapon spawner")) s->StartSpawn(true);
}

void Map::SetSpawnWeaponList(const std::vector<CatalogueWeapon*>& weaponList) {
  if (auto* s = FindSwitch<IWeaponSpawnSwitch>("weapon spawner")) s->SetWeaponList(weaponList);
}

// Searches directly rather than through FindSwitch, so a map without a weapon spawner logs no
// warning here.
void Map::SpawnWeaponFirst() {
  auto* s = GetComponentInChildren<IWeaponSpawnSwitch>(true);
  if (!s) return;
  s->SpawnRandomWeapon();
  s->SpawnRandomWeapon();
}

void Map::SpawnPrimaryWeapon(const CatalogueWeapon* weapon,
                             const std::vector<WeaponParameterData>& weaponParameterDatas) {
  if (auto* s = FindSwitch<IWeaponSpawnSwitch>("weapon spawner"))
    s->SpawnPrimary(weapon, weaponParameterDatas);
}

void Map::StartAutoSpawnWeapon() {
  for (IAutoSpawnWeaponSwitch* stand : GetComponentsInChildren<IAutoSpawnWeaponSwitch>(true))
    stand->SetCanSpawn(true);
}

void Map::Start() {
  if (WeatherController* weather = WeatherController::Find(scene())) weather->RandomWeather();
}

// The controller is found through the scene, not among the map's children, so the map has to
// switch its weather off explicitly.
void Map::OnDestroy() {
  if (WeatherController* weather = WeatherController::Find(scene())) weather->DisableWeather();
}

}  // namespace game
