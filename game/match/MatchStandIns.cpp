/*
 * Keeps a set of three in-game challenges whose goals and rewards grow with the player's level.
 * RandomInGameMission deals the set, Record moves the progress of matching entries, and ToRecord
 * turns an entry into the display form with its icon and text.
 */
#include "game/match/MatchStandIns.h"

#include <cmath>

#include "game/data/UserData.h"

namespace game {

namespace {
// Single precision and truncated, as the missions compute it.
int64_t ScaledByLevel(int base, int level) {
  // Growth is 1.5% per level, compounded: a base of 250 at level 10 gives 290.1, stored as 290.
  // Small bases move slowly, and a base of 2 stays 2 until level 28.
  return static_cast<int64_t>(static_cast<float>(base) * std::pow(1.015f, static_cast<float>(level)));
}
}  // namespace

int64_t StandInChallenge::GetAmount() const {
  // Victory is a yes-or-no goal, so its amount stays 1 while its reward still scales.
  return type == "Victory" ? 1 : ScaledByLevel(baseAmount, level);
}
int64_t StandInChallenge::GetReward() const { return ScaledByLevel(baseReward, level); }

IngameChallenge StandInChallenge::ToRecord() const {
  IngameChallenge r;
  r.type = type;
  r.amount = GetAmount();
  r.reward = GetReward();
  r.progress = progress;
  r.done = CanReward();
  const std::string n = std::to_string(r.amount);
  if (type == "Kill") {
    r.spriteName = "mission_kill";
    r.description = "Kill " + n + " enemies";
  } else if (type == "DealDamage") {
    r.spriteName = "mission_damage";
    r.description = "Deal " + n + " damages";
  } else if (type == "Victory") {
    r.spriteName = "mission_victory";
    r.description = "Complete level";
  } else {
    // Other types get a plain text and no sprite name from here.
    r.description = type + " " + n;
  }
  return r;
}

void MissionsStandIn::RandomInGameMission() {
  drawn()++;
  const int level = UserData::CurrentLevel();
  // The whole list is replaced, which also discards earlier progress; listeners are told
  // afterwards so that they see the new set.
  challenges() = {
      {"Kill", 2, 50, level, 0}, {"DealDamage", 250, 40, level, 0}, {"Victory", 1, 100, level, 0}};
  IngameChallenges::OnChanged.Invoke();
}

void MissionsStandIn::Record(const std::string& type, int value, bool set) {
  // The report is kept even when no current challenge has this type.
  reports().push_back({"mission", type, value, set});
  for (StandInChallenge& c : challenges())
    if (c.type == type) c.progress = set ? value : c.progress + value;
}


}  // namespace game
