/*
 * Converts currency types to names and icon symbols, and names back to types. ParseType accepts
 * exactly the two spellings TypeName gives, case included; other text, the empty name too, yields
 * nullopt.
 */
#include "game/common/Currency.h"

namespace game {

std::string Currency::TypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin:
      return "Coin";
    case CurrencyType::Gem:
      return "Gem";
  }
  return "";
}

std::string Currency::Icon(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin:
      return ":coin";
    case CurrencyType::Gem:
      return ":gem";
  }
  return "";
}

// The sign is kept and no thousands are grouped: -5 coins read "-5 :coin".
std::string Currency::Text() const { return std::to_string(value) + " " + Icon(type); }

std::optional<Currency::CurrencyType> Currency::ParseType(const std::string& name) {
  if (name == "Coin") return CurrencyType::Coin;
  if (name == "Gem") return CurrencyType::Gem;
  return std::nullopt;
}

}  // namespace game
