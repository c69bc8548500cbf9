/*
 * Brings enemies into a match through a timed gate and a staged sequence. Update decides whether
 * an attempt may go ahead and picks the place; SpawnEnemySequence then builds the enemy, hides it,
 * shows it and finally starts its brain. The enemy is held through a Ref that is tested after each
 * wait, since it may be destroyed in between.
 */
#include "game/match/EnemySpawnController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ai/SpiderAI.h"
#include "game/arena/SpawnPointMarker.h"
#include "game/fighter/SpiderController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"

namespace game {

engine::Vector2 EnemySpawnController::GetRandomSpawnPosition() {
  const auto& points = transform().children();
  const int count = static_cast<int>(points.size());
  if (count == 0) return transform().position();
  if (count == 1) {
    // Drawing "any point but the last" from a single point would never end: reuse it.
    if (!warnedSinglePoint_)
      engine::Log::Warn(name() + " has a single enemy spawn point; every enemy comes there");
    warnedSinglePoint_ = true;
    lastSpawnIndex = 0;
    return points[0]->position();
  }
  int index = engine::Random::Range(0, count);
  while (index == lastSpawnIndex) index = engine::Random::Range(0, count);
  lastSpawnIndex = index;
  return points[static_cast<size_t>(index)]->position();
}

void EnemySpawnController::ReleaseBrain(SpiderController* spider) {
  if (spider && spider->ai) spider->ai->StartFighting();
}

void EnemySpawnController::OnEnable() { SpawnPointMarker::ShowAllIn(gameObject(), false); }

void EnemySpawnController::Update() {
  if (!canSpawn) return;
  const float now = engine::Time::time();
  if (now < lastSpawnTime + kAttemptInterval) return;
  // Set before the checks below, so a refusal also costs the full interval.
  lastSpawnTime = now;
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  // Without an enemy manager there is no cap, but without a match controller nothing spawns.
  if (enemies && !enemies->CanSpawn()) return;
  GameController* game = GameController::gInstance();
  if (!game || game->currentMatchPoint() >= game->TargetPoint()) return;
  StartSequence(SpawnEnemySequence(GetRandomSpawnPosition()));
}

engine::Sequence EnemySpawnController::SpawnEnemySequence(engine::Vector2 position) {
  ShowPreSpawnFX(scene(), preSpawnFX, position);
  GameController* game = GameController::gInstance();
  SpiderController* made = game ? game->SpawnEnemy(position, pushEventDie) : nullptr;
  if (!made) co_return;
  engine::Ref<SpiderController> enemy = made;
  // Built before the wait and hidden at once, so the enemy exists while its effect plays; it is
  // frozen as well so that it does not act as soon as it is shown.
  made->gameObject().SetActive(false);
  made->Freeze(false);
  co_await engine::WaitSeconds(kPreSpawnSeconds);

  if (!enemy) co_return;
  enemy->gameObject().SetActive(true);
  // "All enemies frozen" holds for one arriving in the middle of the freeze item too: it stays
  // frozen with the others and thaws with them.
  GameController* now = GameController::gInstance();
  if (now && now->IsTimedFreezeOn())
    enemy->Freeze(true);
  else
    enemy->DeFreeze();
  co_await engine::WaitSeconds(kReleaseDelay);

  if (enemy) ReleaseBrain(enemy.get());
}

}  // namespace game
