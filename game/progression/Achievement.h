#pragma once
#include "game/progression/Mission.h"

namespace game {

/// An endless ladder: the running total chases a target that grows with every collected step
/// (10, 24, 43, 69 … for a base of 10), and each step pays 10 % more than the one before.
class Achievement : public Mission {
 public:
  using Mission::Mission;

  /// Steps already collected.
  int CurrentStep() const;
  void SetCurrentStep(int step);

  /// truncate(baseAmount × (step + 1) × 1.2^step).
  int64_t GetAmount() const override;
  /// truncate(baseReward × 1.1^step).
  int64_t GetReward() const override { return Scaled(baseReward, 1.1f, CurrentStep()); }
  std::string PrevKey() const override { return "Achievement_" + MissionTypeName(type); }
  /// Pays the current step, then opens the next one. The progress is never reset.
  void TakeReward() override;
};

}  // namespace game
