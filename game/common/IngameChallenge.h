#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

/// One challenge of the level being played, as the screens show it: the HUD lists the level's
/// challenges with their progress, the end screen pays the ones that are done. Whatever deals
/// the challenges (the missions, or the match's stand-in until they exist) fills these records
/// through the provider below; the screens read nothing else.
struct IngameChallenge {
  /// What is counted ("Kill", "DealDamage", "Victory", ...: the mission type's name).
  std::string type;
  /// The picture's name ("mission_kill"); screens fall back to an icon of the type.
  std::string spriteName;
  /// "Kill 2 enemies".
  std::string description;
  int64_t progress = 0;
  int64_t amount = 1;
  /// Coins before the end screen's multiplier.
  int64_t reward = 0;
  /// The challenge can pay (progress reached the amount).
  bool done = false;
};

/// Where the level's challenges come from. The code that deals them installs a provider (and
/// raises `OnChanged` when it deals new ones); the HUD and the end screen call `Current()`:
///
///   IngameChallenges::SetProvider([] { return MissionManager::InGameChallenges(); });
///   IngameChallenges::OnChanged.Invoke();   // after dealing a level's challenges
///
/// Without a provider there are no challenges.
class IngameChallenges {
 public:
  using Provider = std::function<std::vector<IngameChallenge>()>;

  static void SetProvider(Provider provider) { provider_() = std::move(provider); }
  static bool HasProvider() { return static_cast<bool>(provider_()); }
  /// The level's challenges now (progress included), in the order they were dealt.
  static std::vector<IngameChallenge> Current() {
    return provider_() ? provider_()() : std::vector<IngameChallenge>{};
  }
  /// Raised when a new set is dealt.
  static inline engine::Event<> OnChanged;

 private:
  static Provider& provider_() {
    static Provider p;
    return p;
  }
};

}  // namespace game
