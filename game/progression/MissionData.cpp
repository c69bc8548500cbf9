#include "game/progression/MissionData.h"

#include <set>

namespace game {
namespace {

using engine::JsonReader;

// One pool entry's three fields, checked.
Mission ReadMissionTemplate(const JsonReader& r) {
  auto type = ParseMissionType(r.String("type"));
  if (!type) r.Fail("type", "not a mission type (Login, Kill, DealDamage, Shooting, Headshot, ...)");
  int amount = r.Int("baseAmount");
  // An amount of 0 would make the mission collectable for ever and divide the progress bar by 0.
  if (amount < 1) r.Fail("baseAmount", "must be at least 1");
  int reward = r.Int("baseReward");
  if (reward < 0) r.Fail("baseReward", "cannot be negative");
  return Mission(*type, amount, reward);
}

template <class T>
std::vector<std::unique_ptr<T>> ReadMissionPool(const JsonReader& r, const std::string& field,
                                                size_t minimum) {
  std::vector<std::unique_ptr<T>> pool;
  std::set<MissionType> seen;
  std::vector<JsonReader> entries = r.Array(field);
  for (size_t i = 0; i < entries.size(); ++i) {
    Mission m = ReadMissionTemplate(entries[i]);
    // Stored keys are built from the type's name, so two entries of one type would share
    // progress and taken flags.
    if (!seen.insert(m.type).second)
      r.Fail(field + "[" + std::to_string(i) + "].type",
             MissionTypeName(m.type) + " is already in this pool; a type may appear once per pool");
    auto entry = std::make_unique<T>();
    entry->type = m.type;
    entry->baseAmount = m.baseAmount;
    entry->baseReward = m.baseReward;
    pool.push_back(std::move(entry));
  }
  if (pool.size() < minimum)
    r.Fail(field,
           "needs at least " + std::to_string(minimum) + " entries, has " + std::to_string(pool.size()));
  return pool;
}

}  // namespace

MissionData MissionData::FromJson(const engine::Json& json, const std::string& file) {
  JsonReader r(json, file);
  MissionData data;
  data.achievementPool = ReadMissionPool<Achievement>(r, "achievementPool", 0);
  data.dailyMissionPool = ReadMissionPool<DailyMission>(r, "dailyMissionPool", kDailyDeal);
  data.inGameMissionPool = ReadMissionPool<IngameMission>(r, "inGameMissionPool", kMinInGamePool);
  return data;
}

MissionData MissionData::Load(const std::string& file) {
  return FromJson(engine::Content::LoadJson(file), file);
}

}  // namespace game
