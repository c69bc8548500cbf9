#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The authored amounts of the daily reward and the shop's free offers (content/rewards.json).
struct RewardContent {
  /// One day of the daily cycle: the day number shown and its coins.
  struct DayItem {
    float day = 0;
    int64_t earnAmount = 0;
  };
  /// One free offer: its pack name and the coins or gems one view pays.
  struct FreeOffer {
    std::string packName;
    int64_t amount = 0;
  };

  /// Exactly five, in cycle order.
  std::vector<DayItem> dailyReward;
  std::vector<FreeOffer> freeCoin;
  std::vector<FreeOffer> freeGem;

  /// Reads the file; throws engine::ContentError naming the file and the field for a missing
  /// field, a cycle that is not five days long, or an amount below 0 (below 1 for offers).
  static RewardContent Load(const std::string& fullPath);
  /// content/rewards.json of the content root.
  static RewardContent LoadDefault();
};

}  // namespace game
