#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/common/Currency.h"
#include "game/data/EquipmentProperty.h"

namespace game {

/// One reward of a battle-pass level: coins or gems, a weapon, an outfit piece, or nothing.
/// Levels hold one free reward and two paid ones; the paid ones need the pass upgraded this
/// month.
class BattlePassReward {
 public:
  enum class RewardOrigin { Free = 0, Paid = 1 };
  enum class RewardType { None = 0, Currency = 1, Weapon = 3, Outfit = 4 };

  // --- set at load ---
  int season = 0;
  /// The pass level that opens it (0 … 29).
  int level = 0;
  /// 0 free, 1 first paid, 2 second paid.
  int orderInLevel = 0;
  RewardOrigin Origin = RewardOrigin::Free;
  // --- authored ---
  RewardType type = RewardType::None;
  Currency currencyReward;
  int weaponID = -1;
  EquipmentProperty::EquipmentType outfitType = EquipmentProperty::EquipmentType::Hat;
  int outfitID = -1;
  /// Raised after the reward was taken.
  engine::Event<> OnTakeReward;

  BattlePassReward() = default;
  BattlePassReward(const BattlePassReward&) = delete;
  BattlePassReward& operator=(const BattlePassReward&) = delete;
  virtual ~BattlePassReward() = default;

  /// "BattlePass_Season{season}_Reward_Level{level}_Order{order}".
  std::string PrevKey() const;
  /// The pass level has reached the reward's level.
  virtual bool CanReward() const;
  virtual bool IsTook() const;
  virtual void SetIsTook(bool took);
  /// Gives the reward once: refused (false) below its level, when taken already, or for a paid
  /// reward of a pass that is not upgraded this month. Marked taken before it is given.
  virtual bool TakeReward();

  static std::string OriginName(RewardOrigin origin) {
    return origin == RewardOrigin::Free ? "Free" : "Paid";
  }
  static std::string TypeName(RewardType type);
  static std::optional<RewardType> ParseType(const std::string& name);
};

}  // namespace game
