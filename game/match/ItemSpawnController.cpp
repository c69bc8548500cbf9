/*
 * Runs a clock that picks a point from the shuffle bag and a kind at random, then leaves the rest
 * to a sequence that shows the effect, waits and creates the item. Point and kind are fixed before
 * the wait. Switching spawning off stops new sequences from starting, but one already waiting
 * still delivers its item.
 */
#include "game/match/ItemSpawnController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/common/ItemType.h"

namespace game {

void ItemSpawnController::StartSpawn(bool isSpawn) {
  lastSpawnTime = engine::Time::time();
  canSpawn = isSpawn;
}

void ItemSpawnController::Start() {
  if (!bag.built()) bag.Build(gameObject());
}

void ItemSpawnController::Update() {
  if (!canSpawn) return;
  const float now = engine::Time::time();
  if (now < lastSpawnTime + spawnDelay) return;
  lastSpawnTime = now;
  if (itemPrefab.empty() || !scene().templates().Has(itemPrefab)) {
    if (!warnedNoItem_)
      engine::Log::Warn(name() + ": the item template \"" + itemPrefab +
                        "\" is not registered; no items spawn");
    warnedNoItem_ = true;
    return;
  }
  // The bag must be filled before the first item exists: items become children of this object, and
  // Build takes all children as points.
  if (!bag.built()) bag.Build(gameObject());
  engine::Vector2 at = bag.Position(bag.Draw(), transform().position());
  StartSequence(SpawnItemSequence(at, engine::Random::Range(0, kItemTypeCount)));
}

engine::Sequence ItemSpawnController::SpawnItemSequence(engine::Vector2 position, int type) {
  ShowPreSpawnFX(scene(), preSpawnFX, position);
  co_await engine::WaitSeconds(kPreSpawnSeconds);
  if (itemPrefab.empty() || !scene().templates().Has(itemPrefab)) co_return;
  // Room is made before the new item appears: with MaxItem 3 the call passes 2, and the new item
  // is the third.
  InGameItem::DissolveOldest(scene(), MaxItem - 1);
  engine::GameObject* o =
      scene().Instantiate(itemPrefab, engine::Json{{"type", type}}, position, 0.0f, &gameObject());
  if (InGameItem* item = o ? o->GetComponent<InGameItem>() : nullptr)
    item->SetType(static_cast<ItemType>(type));
}

}  // namespace game
