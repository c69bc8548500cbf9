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

std::optional<Currency::CurrencyType> Currency::ParseType(const std::string& name) {
  if (name == "Coin") return CurrencyType::Coin;
  if (name == "Gem") return CurrencyType::Gem;
  return std::nullopt;
}

}  // namespace game
