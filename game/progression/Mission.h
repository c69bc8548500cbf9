#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/progression/MissionType.h"

namespace game {

/// What the three kinds of mission share: the counted type, the authored base amount and base
/// reward, and the running progress kept in the preference store under the kind's key prefix.
/// Plain object; the kinds override the amount, the reward, the prefix and the taken state.
class Mission {
 public:
  MissionType type = MissionType::Kill;
  /// Target before scaling (authored, at least 1).
  int baseAmount = 1;
  /// Coin reward before scaling (authored).
  int baseReward = 0;
  /// Raised whenever progress, taken state or step changes; item widgets listen.
  engine::Event<> OnChange;

  Mission() = default;
  Mission(MissionType type, int baseAmount, int baseReward)
      : type(type), baseAmount(baseAmount), baseReward(baseReward) {}
  virtual ~Mission() = default;
  // Widgets hold subscriptions to OnChange: a mission is not copied once made.
  Mission(const Mission&) = delete;
  Mission& operator=(const Mission&) = delete;

  std::string SpriteName() const { return MissionTypeSprite(type); }
  std::string Description() const { return MissionTypeDescription(type, GetAmount()); }

  virtual int64_t GetAmount() const { return 99999; }
  virtual int64_t GetReward() const { return 0; }
  /// The first part of every stored key of this mission.
  virtual std::string PrevKey() const { return "TypeOfMission_" + MissionTypeName(type); }
  virtual bool IsTook() const { return false; }
  virtual void SetIsTook(bool) {}
  /// The stored progress; a text that does not read as a whole number counts as 0.
  virtual int64_t Progress() const;
  /// Stores the progress and raises OnChange.
  virtual void SetProgress(int64_t value);
  void SetMissionProgress(int64_t value) { SetProgress(value); }
  /// Adds to the progress (saturating at the 64-bit limits).
  void UpdateMissionProgress(int64_t amount);
  bool CanReward() const { return Progress() >= GetAmount(); }
  /// Pays the reward in coins.
  virtual void TakeReward();

  /// `value` truncated toward zero, held to the 64-bit range (a scaled amount grows without
  /// bound with the level and the step); NaN gives 0.
  static int64_t SaturatingTruncate(double value);
  /// truncate(base × factor^exponent) in single precision, saturated.
  static int64_t Scaled(int base, float factor, int exponent);
};

}  // namespace game
