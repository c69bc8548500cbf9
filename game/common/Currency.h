#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// An amount of one currency: prices, rewards and costs. Earned and spent only through the
/// profile (UserData), which keeps the balances.
struct Currency {
  /// Which currency. Other values can come from bad data; every check refuses them.
  enum class CurrencyType { Coin = 0, Gem = 1 };

  CurrencyType type = CurrencyType::Coin;
  int64_t value = 0;

  /// "Coin", "Gem", or "" for a value outside the two.
  static std::string TypeName(CurrencyType type);
  /// The symbol labels draw as the currency's icon: ":coin" or ":gem" ("" for another value).
  static std::string Icon(CurrencyType type);
  /// The amount as a whole number followed by its icon ("500 :coin", "20 :gem").
  std::string Text() const;
  /// The type named "Coin" or "Gem".
  static std::optional<CurrencyType> ParseType(const std::string& name);
};

}  // namespace game
