/*
 * Reads the reward amounts from JSON into plain lists, checking each amount as it goes. Load
 * handles the daily cycle itself and leaves both offer lists to one shared reader.
 */
#include "game/progression/RewardContent.h"

#include "engine/core/Json.h"
#include "game/progression/DailyReward.h"

namespace game {
namespace {

// Both offer lists have the same shape and differ only in the amount's field name, "coin" or
// "gem".
std::vector<RewardContent::FreeOffer> ReadOffers(const engine::JsonReader& root, const std::string& field,
                                                 const std::string& amountField) {
  std::vector<RewardContent::FreeOffer> offers;
  for (const engine::JsonReader& r : root.ArrayOrEmpty(field)) {
    RewardContent::FreeOffer offer{r.String("packName"), r.Int64(amountField)};
    if (offer.amount < 1) r.Fail(amountField, "must be 1 or more");
    offers.push_back(offer);
  }
  return offers;
}

}  // namespace

RewardContent RewardContent::Load(const std::string& fullPath) {
  const engine::Json json = engine::Content::LoadJson(fullPath);
  engine::JsonReader root(json, fullPath);
  RewardContent content;
  const auto days = root.Array("dailyReward");
  // The length is checked before any day is read, so the list always matches DailyReward's cycle
  // length.
  if (days.size() != DailyReward::kCycleLength)
    root.Fail("dailyReward", "needs exactly " + std::to_string(DailyReward::kCycleLength) +
                                 " day items, has " + std::to_string(days.size()));
  for (const engine::JsonReader& r : days) {
    DayItem item{r.Float("day"), r.Int64("earnAmount")};
    // A day may pay 0, while an offer must pay at least 1.
    if (item.earnAmount < 0) r.Fail("earnAmount", "must be 0 or more");
    content.dailyReward.push_back(item);
  }
  // Offer lists go through ArrayOrEmpty and have no length check, unlike the daily cycle.
  content.freeCoin = ReadOffers(root, "freeCoin", "coin");
  content.freeGem = ReadOffers(root, "freeGem", "gem");
  return content;
}

RewardContent RewardContent::LoadDefault() { return Load(engine::Content::Path("rewards.json")); }

}  // namespace game
