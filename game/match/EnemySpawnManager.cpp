/*
 * Keeps the roster of enemies as Refs, so a destroyed one reads as null instead of dangling. Such
 * entries linger until AddToList sweeps them out, which is why the queries test each entry
 * themselves.
 */
#include "game/match/EnemySpawnManager.h"

#include <algorithm>

#include "game/fighter/SpiderController.h"

namespace game {

void EnemySpawnManager::AddToList(SpiderController* spider) {
  // The sweep comes before the null check, so adding null still cleans the list.
  std::erase_if(_enemyList, [](const engine::Ref<SpiderController>& e) { return !e || e->IsDead(); });
  if (!spider) return;
  for (const auto& e : _enemyList)
    if (e.get() == spider) return;
  _enemyList.emplace_back(spider);
}

std::vector<SpiderController*> EnemySpawnManager::GetAliveEnemyList() const {
  std::vector<SpiderController*> alive;
  for (const auto& e : _enemyList)
    if (e && e->isActiveAndEnabled() && !e->IsDead()) alive.push_back(e.get());
  return alive;
}

// Unlike GetAliveEnemyList this counts inactive enemies: two fighting and one still hidden give 3
// here, but a list of 2.
int EnemySpawnManager::GetAliveEnemyCount() const {
  return static_cast<int>(
      std::count_if(_enemyList.begin(), _enemyList.end(), [](const auto& e) { return e && !e->IsDead(); }));
}

void EnemySpawnManager::DestroyAll() {
  for (const auto& e : _enemyList)
    if (e) engine::Destroy(&e->gameObject());
}

void EnemySpawnManager::RemoveFromList(engine::GameObject* spider) {
  if (!spider) return;
  SpiderController* found = spider->GetComponentInChildren<SpiderController>(true);
  if (!found) return;
  std::erase_if(_enemyList, [found](const engine::Ref<SpiderController>& e) { return e.get() == found; });
}

}  // namespace game
