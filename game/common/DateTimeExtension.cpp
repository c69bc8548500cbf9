/*
 * Counts calendar months between two dates, negative when lValue's month is earlier.
 */
#include "game/common/DateTimeExtension.h"

namespace game {

int DateTimeExtension::MonthDifference(DateTime lValue, DateTime rValue) {
  return (lValue.Year() - rValue.Year()) * 12 + lValue.Month() - rValue.Month();
}

}  // namespace game
