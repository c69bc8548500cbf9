#pragma once
#include <optional>
#include <string>

namespace game {

/// What a mission counts. The values are stored nowhere; the enumerator texts are part of the
/// stored keys ("DailyMission_Kill_Progress").
enum class MissionType {
  Login = 0,
  Kill = 1,
  DealDamage = 2,
  Shooting = 3,
  Headshot = 4,
  PickupWeapon = 5,
  WebMaker = 6,
  EarnCoin = 7,
  Victory = 9,
  Move = 10,
};

/// The enumerator text ("Kill"); "" for a value outside the table.
std::string MissionTypeName(MissionType type);
/// The type with that enumerator text.
std::optional<MissionType> ParseMissionType(const std::string& name);
/// The picture of a mission of that type ("mission_kill"); "" outside the table.
std::string MissionTypeSprite(MissionType type);
/// The description with the amount written in ("Kill 5 enemies"); "" outside the table, with
/// the log line "Why here".
std::string MissionTypeDescription(MissionType type, long long amount);

}  // namespace game
