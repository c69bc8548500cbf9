#pragma once
#include <optional>
#include <string>

namespace game {

/// What a battle-pass mission counts.
enum class BattlePassMissionType {
  CompleteLevel = 0,
  WinLevel = 1,
  Kill = 2,
  PickUpWeapon = 3,
  PickUpItem = 4,
  KillWithSaber = 5,
  KillWithSniper = 6,
  DealDamage = 7,
  KillWithLaserCanon = 8,
  KillWhileAir = 9,
  Headshot = 10,
  CompleteDailyMission = 11,
  Shoot = 12,
  KillWithRocket = 13,
  KillWithElectricGun = 14,
  KillWithWaterSpray = 15,
  CompleteLevelWith50Heal = 16,
};

/// The enumerator text ("KillWithSaber"); "" outside the table.
std::string BattlePassMissionTypeName(BattlePassMissionType type);
std::optional<BattlePassMissionType> ParseBattlePassMissionType(const std::string& name);
/// The description with the amount written in; "" (and the log line "Why here") outside the
/// table.
std::string BattlePassMissionTypeDescription(BattlePassMissionType type, int amount);

}  // namespace game
