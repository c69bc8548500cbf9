#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/DateTime.h"

namespace game {

/// The storage rules every persisted value of the game follows, over the current preference
/// store. Reads never fail: a value that is absent or does not parse gives the key's default.
///  1. Truth values are integers: 1 is true, anything else false; written as 1 or 0.
///  2. Amounts that may exceed 32 bits are decimal texts of a signed 64-bit integer ("0" default).
///  3. Integer lists are texts in which every element is followed by the separator, the last one
///     included ("3,7," / "3_7_"); empty and blank elements are dropped on reading.
///  4. Calendar days are "d:m:yyyy" without leading zeros ("5:3:2024"); default "1:1:1970".
///  5. Moments are decimal 64-bit stamps (`DateTime::ToBinary`); default 621355968000000000,
///     the unspecified 1970-01-01 00:00.
class ProfileStorage {
 public:
  /// Rule 4's default day text.
  static constexpr const char* kDefaultDay = "1:1:1970";
  /// Rule 5's default stamp.
  static constexpr int64_t kDefaultMomentStamp = DateTime::UnixEpochTicks;

  /// Rule 1.
  static bool GetBool(const std::string& key, bool fallback = false);
  static void SetBool(const std::string& key, bool value);

  /// Rule 2. `fallback` is used when the key is absent or its text is not a 64-bit integer.
  static int64_t GetInt64(const std::string& key, int64_t fallback = 0);
  static void SetInt64(const std::string& key, int64_t value);
  /// A whole decimal number with an optional sign and surrounding white space, or nothing.
  static std::optional<int64_t> ParseInt64(std::string_view text);

  /// Rule 3. Elements that are not whole numbers are dropped (with a log line).
  static std::vector<int> GetIntList(const std::string& key, char separator);
  static void SetIntList(const std::string& key, const std::vector<int>& values, char separator);
  /// Splits a list text; `dropped` (optional) counts elements that were not whole numbers.
  static std::vector<int> ParseIntList(std::string_view text, char separator, int* dropped = nullptr);
  /// "3,7," for {3, 7} and ','.
  static std::string FormatIntList(const std::vector<int>& values, char separator);

  /// Rule 4. The day reads at 00:00, unspecified kind.
  static DateTime GetDay(const std::string& key);
  static void SetDay(const std::string& key, DateTime day);
  static std::string FormatDay(DateTime day);
  /// Day, month and year from the first three elements; nothing when they name no date.
  static std::optional<DateTime> ParseDay(std::string_view text);

  /// Rule 5. A local moment comes back in the local time in force when it is read.
  static DateTime GetMoment(const std::string& key);
  static void SetMoment(const std::string& key, DateTime moment);
};

}  // namespace game
