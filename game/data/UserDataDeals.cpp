#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

// The three deals without repeats. Each keeps the ids not dealt yet in its pool key, so a
// cycle of deals carries on across restarts.
namespace game {
namespace {

constexpr char kPoolSeparator = '_';

int Deal(const std::string& key, const std::vector<int>& refill) {
  auto pool = ProfileStorage::GetIntList(key, kPoolSeparator);
  if (pool.empty()) pool = refill;
  if (pool.empty()) {
    // Only a catalogue without arenas gets here; the caller's "unknown id" path handles -1.
    engine::Log::Warn("UserData: nothing to deal for " + key);
    return -1;
  }
  int index = engine::Random::Range(0, static_cast<int>(pool.size()));
  int id = pool[static_cast<size_t>(index)];
  pool.erase(pool.begin() + index);
  ProfileStorage::SetIntList(key, pool, kPoolSeparator);
  return id;
}

}  // namespace

int UserData::GetRandomEasyMapId() { return Deal("EasyMapLeft", GameData::GetListIDMapPoolEasy()); }

int UserData::GetRandomMapId() { return Deal("MapLeft", GameData::GetListIDMapPool()); }

int UserData::GetRandomMapStyleId() {
  std::vector<int> styles(StyleCount);
  std::iota(styles.begin(), styles.end(), 0);
  return Deal("StyleLeft", styles);
}

std::vector<int> UserData::EasyMapLeft() { return ProfileStorage::GetIntList("EasyMapLeft", kPoolSeparator); }
std::vector<int> UserData::MapLeft() { return ProfileStorage::GetIntList("MapLeft", kPoolSeparator); }
std::vector<int> UserData::StyleLeft() { return ProfileStorage::GetIntList("StyleLeft", kPoolSeparator); }

}  // namespace game
