/*
 * Translates a match's statistics into counter updates for the mission and battle pass managers.
 * ReportMatchEnd goes through ReportStat, and both go through the three small Add and Set methods,
 * which write to one shared list and then call the manager. Sending a report past those methods
 * would leave it out of the list.
 */
#include "game/match/MatchProgressFeed.h"

#include "game/progression/BattlePassManager.h"
#include "game/progression/MissionManager.h"

namespace game {
namespace {

// The list is a function-local static, built on first use and shared by the whole program, so it
// grows across matches until Clear is called.
std::vector<ProgressReport>& Reports() {
  static std::vector<ProgressReport> reports;
  return reports;
}

// Drops the fraction toward zero, so 12.9 damage counts as 12. The remainder is not carried over
// to the next report.
int Whole(float v) { return static_cast<int>(v); }

}  // namespace

void MatchProgressFeed::AddMissionProgress(MissionType type, int64_t amount) {
  // The record is written before the manager is called, so anything the manager sets off already
  // finds it in the list.
  Reports().push_back({"mission", MissionTypeName(type), amount, false});
  MissionManager::AddMissionProgress(type, amount);
}

void MatchProgressFeed::SetMissionProgress(MissionType type, int64_t value) {
  // The last field marks the value as replacing the counter, where the Add methods store false and
  // mean an increase.
  Reports().push_back({"mission", MissionTypeName(type), value, true});
  MissionManager::SetMissionProgress(type, value);
}

void MatchProgressFeed::AddBattlePassProgress(BattlePassMissionType type, int amount) {
  Reports().push_back({"battlepass", BattlePassMissionTypeName(type), amount, false});
  BattlePassManager::AddMissionProgress(type, amount);
}

void MatchProgressFeed::ReportStat(const GameplayStat& s) {
  using M = MissionType;
  using B = BattlePassMissionType;
  // Zero amounts are sent too, so one call always adds 20 records: 7 for missions, then 13 for the
  // battle pass. Movement and web making go to missions alone, picked-up items to the battle pass
  // alone.
  AddMissionProgress(M::Headshot, s.headshot);
  AddMissionProgress(M::Kill, s.kill);
  AddMissionProgress(M::Move, Whole(s.moveUnit));
  AddMissionProgress(M::Shooting, s.shoot);
  AddMissionProgress(M::DealDamage, Whole(s.damage));
  AddMissionProgress(M::PickupWeapon, s.pickupWeapon);
  AddMissionProgress(M::WebMaker, s.webMaker);
  AddBattlePassProgress(B::Headshot, s.headshot);
  AddBattlePassProgress(B::Kill, s.kill);
  AddBattlePassProgress(B::Shoot, s.shoot);
  AddBattlePassProgress(B::DealDamage, Whole(s.damage));
  AddBattlePassProgress(B::PickUpWeapon, s.pickupWeapon);
  AddBattlePassProgress(B::KillWithRocket, Whole(s.killWithRocket));
  AddBattlePassProgress(B::KillWithSaber, Whole(s.killWithSaber));
  AddBattlePassProgress(B::KillWithSniper, Whole(s.killWithSniper));
  AddBattlePassProgress(B::KillWithElectricGun, Whole(s.killWithElectricGun));
  AddBattlePassProgress(B::KillWithLaserCanon, Whole(s.killWithLaserCanon));
  AddBattlePassProgress(B::KillWithWaterSpray, Whole(s.killWithWaterSpray));
  AddBattlePassProgress(B::KillWhileAir, Whole(s.killWhileAir));
  AddBattlePassProgress(B::PickUpItem, Whole(s.pickupItem));
}

void MatchProgressFeed::ReportMatchEnd(const GameplayStat& stat, bool isWin, float playerHealthPercent) {
  ReportStat(stat);
  AddBattlePassProgress(BattlePassMissionType::CompleteLevel, 1);
  if (isWin) {
    SetMissionProgress(MissionType::Victory, 1);
    AddBattlePassProgress(BattlePassMissionType::WinLevel, 1);
  }
  // The comparison is strict, so exactly 50 does not count. A win at 80 health makes 24 records in
  // all: 20 statistics, the played level, two for the win and this one.
  if (playerHealthPercent > kHealthyPercent)
    AddBattlePassProgress(BattlePassMissionType::CompleteLevelWith50Heal, 1);
}

const std::vector<ProgressReport>& MatchProgressFeed::reports() { return Reports(); }

void MatchProgressFeed::Clear() { Reports().clear(); }

}  // namespace game
