#pragma once
#include "game/weapons/BaseBlade.h"

namespace game {

/// The single energy blade: holding the trigger draws it back and charges (the blade shrinks
/// while the charge grows); releasing it thrusts: the holder lunges along the blade, which
/// pushes harder until the charge state resets 0.8 s later. A tap charges for 0.2 s first.
class ParticleBlade : public BaseBlade {
 public:
  /// Not used.
  float test = 0.0f, test1 = 0.0f;

  /// Seconds of charge a release always reaches before the thrust.
  static constexpr float kShortestCharge = 0.2f;
  /// No new charge this long after a release.
  static constexpr float kChargeCooldown = 0.4f;
  /// The thrust's extra push lasts this long.
  static constexpr float kThrustSeconds = 0.8f;

  void Use(bool isPress) override;
  void FixedUpdate() override;
  void Charge();
  void IncreaseCharge();
  void FinishCharge();
  void Discharge();
  /// Thrusts so far (for checks).
  int thrusts() const { return thrusts_; }

 private:
  int thrusts_ = 0;
};

}  // namespace game
