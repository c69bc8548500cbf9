/*
 * Turns mission types into names and player-facing descriptions, and names back into types, from
 * one constant table. Both text functions find their row through FindPassTypeRow, while parsing
 * scans the same table by name, so a name produced here parses back to its type. A value without a
 * row gives an empty string, and an unknown name gives nullopt.
 */
#include "game/progression/BattlePassMissionType.h"

#include <array>

#include "engine/core/Log.h"

namespace game {
namespace {

struct PassTypeRow {
  BattlePassMissionType type;
  const char* name;
  const char* before;
  const char* after;
};

// The extent must equal the number of rows: too many do not compile, and too few leave zeroed rows
// whose null `name` would reach the string comparison in ParseBattlePassMissionType. The fragments
// carry their own spaces around the amount.
constexpr std::array<PassTypeRow, 17> kPassTypeRows = {{
    {BattlePassMissionType::CompleteLevel, "CompleteLevel", "Play ", " matches"},
    {BattlePassMissionType::WinLevel, "WinLevel", "Win ", " levels"},
    {BattlePassMissionType::Kill, "Kill", "Kill ", " enemies"},
    {BattlePassMissionType::PickUpWeapon, "PickUpWeapon", "Pickup ", " weapons"},
    {BattlePassMissionType::PickUpItem, "PickUpItem", "Pickup ", " buff item"},
    {BattlePassMissionType::KillWithSaber, "KillWithSaber", "Kill ", " enemies with Saber Blade"},
    {BattlePassMissionType::KillWithSniper, "KillWithSniper", "Kill ", " enemies with Sniper"},
    {BattlePassMissionType::DealDamage, "DealDamage", "Deal ", " damages"},
    {BattlePassMissionType::KillWithLaserCanon, "KillWithLaserCanon", "Kill ", " enemies with Laser Canon"},
    {BattlePassMissionType::KillWhileAir, "KillWhileAir", "Kill ", " while air"},
    {BattlePassMissionType::Headshot, "Headshot", "Headshot ", " enemies"},
    {BattlePassMissionType::CompleteDailyMission, "CompleteDailyMission", "Complete ", " missions"},
    {BattlePassMissionType::Shoot, "Shoot", "Shoot ", " bullets"},
    {BattlePassMissionType::KillWithRocket, "KillWithRocket", "Kill ", " enemies with Rocket Launcher"},
    {BattlePassMissionType::KillWithElectricGun, "KillWithElectricGun", "Kill ",
     " enemies with Electric Gun"},
    {BattlePassMissionType::KillWithWaterSpray, "KillWithWaterSpray", "Kill ", " enemies with Water Spray"},
    {BattlePassMissionType::CompleteLevelWith50Heal, "CompleteLevelWith50Heal", "Complete ",
     " levels with 50% health"},
}};

const PassTypeRow* FindPassTypeRow(BattlePassMissionType type) {
  for (const auto& row : kPassTypeRows)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

std::string BattlePassMissionTypeName(BattlePassMissionType type) {
  const PassTypeRow* row = FindPassTypeRow(type);
  return row ? row->name : "";
}

// The match is exact and case-sensitive: "Kill" is found, "kill" gives nullopt.
std::optional<BattlePassMissionType> ParseBattlePassMissionType(const std::string& name) {
  for (const auto& row : kPassTypeRows)
    if (name == row.name) return row.type;
  return std::nullopt;
}

std::string BattlePassMissionTypeDescription(BattlePassMissionType type, int amount) {
  const PassTypeRow* row = FindPassTypeRow(type);
  if (!row) {
    engine::Log::Error("Why here");
    return "";
  }
  // KillWithSniper with an amount of 5 gives "Kill 5 enemies with Sniper".
  return row->before + std::to_string(amount) + row->after;
}

}  // namespace game
