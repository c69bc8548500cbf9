#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/arena/InGameItem.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/match/PreSpawnEffect.h"
#include "game/match/SpawnPointBag.h"

namespace game {

/// The item spawner of a map; its children are the item spawn points, dealt as a shuffle bag.
/// While on, every `spawnDelay` seconds it makes an item from `itemPrefab` at the next point,
/// 3 s after the pre-spawn effect, as its own child, with a kind drawn uniformly from all item
/// kinds (handed to the template as the value "type"). At most `MaxItem` untaken items lie in
/// the scene: a new one makes the oldest dissolve. Without an item template it keeps its clock
/// and does nothing else.
class ItemSpawnController : public engine::Component, public IItemSpawnSwitch {
 public:
  /// Seconds between items.
  float spawnDelay = 10.0f;
  std::string preSpawnFX = kPreSpawnFxItem;
  /// Template of the in-match item.
  std::string itemPrefab = kInGameItemTemplate;
  /// Most untaken items in the scene at once, the new one included.
  int MaxItem = 3;
  bool canSpawn = false;
  /// Kept for the template; nothing reads it.
  int lastSpawnIndex = -1;
  /// Game time of the last item.
  float lastSpawnTime = 0.0f;
  /// The spawn points not yet used since the bag was filled (built once first active).
  SpawnPointBag bag;

  /// Restarts the clock at the current game time and switches spawning.
  void StartSpawn(bool isSpawn) override;

  void Start() override;
  void Update() override;

 private:
  engine::Sequence SpawnItemSequence(engine::Vector2 position, int type);
  bool warnedNoItem_ = false;
};

}  // namespace game
