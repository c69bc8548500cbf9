#pragma once
#include "game/common/DateTime.h"

namespace game {

/// Calendar helpers.
class DateTimeExtension {
 public:
  /// Calendar months from `rValue` to `lValue`, days ignored: (year difference) × 12 + month
  /// difference (31 January 2023 and 1 February 2022 give 11).
  static int MonthDifference(DateTime lValue, DateTime rValue);
};

}  // namespace game
