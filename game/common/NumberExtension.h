#pragma once
#include <string>

namespace game {

/// Small number helpers for the screens and analytics names.
class NumberExtension {
 public:
  /// Three-digit zero fill: "00" + n up to 9, "0" + n for 10 … 99, n itself from 100 on
  /// (7 → "007", 42 → "042", 1234 → "1234").
  static std::string Mordify000Number(int input);
  /// Dot-grouped thousands: 999 → "999", 12345 → "12.345", 1234567 → "1.234.567".
  /// Numbers below 1000 (negatives too) stay plain.
  static std::string ToDotNumber(int input);
  /// Nearest whole number; an exact half goes to the even neighbour (2.5 → 2, 3.5 → 4).
  static int Round(float input);
  /// True when min ≤ input ≤ max.
  static bool IsInRange(float input, float min, float max);
};

}  // namespace game
