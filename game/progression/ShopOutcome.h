#pragma once
#include <string>

namespace game {

/// What a shop action did and the text of the message box that tells the player (empty when
/// the action shows nothing, such as an outfit the player cannot pay, where only the counter
/// flashes).
struct ShopOutcome {
  bool ok = false;
  std::string message;

  static ShopOutcome Done(std::string message) { return {true, std::move(message)}; }
  static ShopOutcome Refused(std::string message) { return {false, std::move(message)}; }
};

}  // namespace game
