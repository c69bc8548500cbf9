/*
 * Formats whole numbers for display and does rounding and range checks, without any state.
 */
#include "game/common/NumberExtension.h"

#include <cmath>

namespace game {

std::string NumberExtension::Mordify000Number(int input) {
  if (input <= 9) return "00" + std::to_string(input);
  if (input <= 99) return "0" + std::to_string(input);
  return std::to_string(input);
}

std::string NumberExtension::ToDotNumber(int input) {
  if (input < 1000) return std::to_string(input);
  // The remainder is zero-filled to keep its place value: 12045 splits into 12 and 45 and reads
  // "12.045", not "12.45".
  if (input < 1000000) return std::to_string(input / 1000) + "." + Mordify000Number(input % 1000);
  return std::to_string(input / 1000000) + "." + Mordify000Number(input / 1000 % 1000) + "." +
         Mordify000Number(input % 1000);
}

int NumberExtension::Round(float input) {
  float whole = std::floor(input);
  float fraction = input - whole;
  // Also holds below zero, because floor goes down: -1.5 has whole -2, which is even, and stays
  // -2, while -2.5 has whole -3 and moves up to -2.
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
  return static_cast<int>(whole);
}

bool NumberExtension::IsInRange(float input, float min, float max) { return !(input < min || input > max); }

}  // namespace game
