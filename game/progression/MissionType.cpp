/*
 * Maps mission types to their names, sprites and description texts through one constant table.
 * Each lookup is a linear search over the same rows, so a new mission type needs its enumerator
 * and one row here, and a type without a row gives empty texts.
 */
#include "game/progression/MissionType.h"

#include <array>

#include "engine/core/Log.h"

namespace game {
namespace {

struct MissionTypeRow {
  MissionType type;
  const char* name;
  const char* sprite;
  /// Before and after the amount; Victory has no amount.
  const char* before;
  const char* after;
  bool hasAmount;
};

// The names serve both stored keys and mission files: renaming one cuts players off from progress
// saved under it and makes files that still use the old name fail to load.
constexpr std::array<MissionTypeRow, 10> kMissionTypeRows = {{
    {MissionType::Login, "Login", "mission_login", "Login ", " days", true},
    {MissionType::Kill, "Kill", "mission_kill", "Kill ", " enemies", true},
    {MissionType::DealDamage, "DealDamage", "mission_damage", "Deal ", " damages", true},
    {MissionType::Shooting, "Shooting", "mission_shooting", "Shoot ", " bullets", true},
    {MissionType::Headshot, "Headshot", "mission_headshot", "Perform ", " headshots", true},
    {MissionType::PickupWeapon, "PickupWeapon", "mission_pickupWeapon", "Pickup ", " weapons", true},
    {MissionType::WebMaker, "WebMaker", "mission_webMaker", "Shoot ", " spiderweb", true},
    {MissionType::EarnCoin, "EarnCoin", "mission_earnCoin", "Earn ", " coins", true},
    {MissionType::Victory, "Victory", "mission_victory", "Complete level", "", false},
    {MissionType::Move, "Move", "mission_move", "Move ", " units", true},
}};

// Searches by type instead of indexing, because the enumerator values skip 8: Victory has value 9
// but sits at position 8.
const MissionTypeRow* FindMissionTypeRow(MissionType type) {
  for (const auto& row : kMissionTypeRows)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

std::string MissionTypeName(MissionType type) {
  const MissionTypeRow* row = FindMissionTypeRow(type);
  return row ? row->name : "";
}

// The match is exact and case-sensitive: "Kill" is found, "kill" gives nullopt.
std::optional<MissionType> ParseMissionType(const std::string& name) {
  for (const auto& row : kMissionTypeRows)
    if (name == row.name) return row.type;
  return std::nullopt;
}

std::string MissionTypeSprite(MissionType type) {
  const MissionTypeRow* row = FindMissionTypeRow(type);
  return row ? row->sprite : "";
}

std::string MissionTypeDescription(MissionType type, long long amount) {
  const MissionTypeRow* row = FindMissionTypeRow(type);
  if (!row) {
    engine::Log::Error("Why here");
    return "";
  }
  // Victory stops here with "Complete level", whatever the amount.
  if (!row->hasAmount) return row->before;
  return row->before + std::to_string(amount) + row->after;
}

}  // namespace game
