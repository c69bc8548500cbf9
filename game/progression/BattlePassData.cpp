/*
 * Turns a season's JSON into BattlePassData and converts calendar days to season numbers. Load
 * hands the parsed file to FromJson, which reads the four weeks of missions and then the reward
 * levels, checking values as it goes. Only authored values are filled in here; season, week,
 * order, level and the list of open missions keep their defaults until BattlePassManager sets them
 * up.
 */
#include "game/progression/BattlePassData.h"

#include "game/common/DateTimeExtension.h"
#include "game/common/GameClock.h"

namespace game {
namespace {

using engine::JsonReader;
using RewardType = BattlePassReward::RewardType;

std::unique_ptr<BattlePassMission> ReadPassMission(const JsonReader& r) {
  auto m = std::make_unique<BattlePassMission>();
  // The parsed type is dereferenced right after the check, which relies on Fail throwing rather
  // than returning.
  auto type = ParseBattlePassMissionType(r.String("type"));
  if (!type) r.Fail("type", "not a battle-pass mission type (CompleteLevel, WinLevel, Kill, ...)");
  m->type = *type;
  m->Amount = r.Int("Amount");
  if (m->Amount < 1) r.Fail("Amount", "must be at least 1");
  m->PointEarn = r.Int("PointEarn");
  if (m->PointEarn < 0) r.Fail("PointEarn", "cannot be negative");
  return m;
}

std::unique_ptr<BattlePassReward> ReadPassReward(const JsonReader& level, const std::string& field) {
  JsonReader r = level.Object(field);
  auto reward = std::make_unique<BattlePassReward>();
  auto type = BattlePassReward::ParseType(r.String("type"));
  if (!type) r.Fail("type", "expected \"None\", \"Currency\", \"Weapon\" or \"Outfit\"");
  reward->type = *type;
  // Only the fields that belong to the chosen type are read, so a "None" reward needs nothing
  // beyond its type.
  if (reward->type == RewardType::Currency) {
    JsonReader c = r.Object("currencyReward");
    auto currency = Currency::ParseType(c.String("type"));
    if (!currency) c.Fail("type", "expected \"Coin\" or \"Gem\"");
    reward->currencyReward = {*currency, c.Int64("value")};
    if (reward->currencyReward.value < 1) c.Fail("value", "must be at least 1");
  } else if (reward->type == RewardType::Weapon) {
    reward->weaponID = r.Int("weaponID");
  } else if (reward->type == RewardType::Outfit) {
    auto slot = EquipmentProperty::ParseType(r.String("outfitType"));
    if (!slot) r.Fail("outfitType", "expected \"Hat\", \"Coat\", \"Gloves\" or \"Shoes\"");
    reward->outfitType = *slot;
    reward->outfitID = r.Int("outfitID");
  }
  return reward;
}

std::vector<std::unique_ptr<BattlePassMission>> ReadWeek(const JsonReader& r, const std::string& field) {
  std::vector<std::unique_ptr<BattlePassMission>> list;
  for (const JsonReader& m : r.ArrayOrEmpty(field)) list.push_back(ReadPassMission(m));
  return list;
}

}  // namespace

// Every day of a month gives the same value, so it serves both as the season's identity and as the
// origin for counting weeks.
DateTime BattlePassData::StartTime() {
  DateTime today = GameClock::Today();
  return DateTime(today.Year(), today.Month(), 1);
}

int BattlePassData::SeasonOf(DateTime day) {
  // Moving to the first of the month keeps the day from affecting the difference: 15 March 2022
  // becomes 1 March, one month after the base, hence season 2.
  DateTime first(day.Year(), day.Month(), 1);
  return DateTimeExtension::MonthDifference(first, DateTime(2022, 2, 1)) + 1;
}

int BattlePassData::battlePassSeason() { return SeasonOf(StartTime()); }

BattlePassData BattlePassData::FromJson(const engine::Json& json, const std::string& file) {
  JsonReader r(json, file);
  BattlePassData data;
  for (int w = 0; w < kWeeks; ++w) {
    data.missionsFreeWeek[w] = ReadWeek(r, "missionsFreeWeek" + std::to_string(w));
    data.missionsPaidWeek[w] = ReadWeek(r, "missionsPaidWeek" + std::to_string(w));
  }
  std::vector<JsonReader> levels = r.Array("battlePassRewardsLevels");
  // The count must match exactly because a level has no number in the file: its position becomes
  // its level during setup.
  if (levels.size() != kLevels)
    r.Fail("battlePassRewardsLevels", "needs one entry for each of the " + std::to_string(kLevels) +
                                          " levels, has " + std::to_string(levels.size()));
  for (const JsonReader& level : levels) {
    BattlePassRewardLevel entry;
    entry.rewardsFree = ReadPassReward(level, "rewardsFree");
    entry.rewardsPaid1 = ReadPassReward(level, "rewardsPaid1");
    entry.rewardsPaid2 = ReadPassReward(level, "rewardsPaid2");
    // The entry owns its rewards through unique_ptr, so it can only be moved into the list.
    data.battlePassRewardsLevels.push_back(std::move(entry));
  }
  return data;
}

BattlePassData BattlePassData::Load(const std::string& file) {
  return FromJson(engine::Content::LoadJson(file), file);
}

}  // namespace game
