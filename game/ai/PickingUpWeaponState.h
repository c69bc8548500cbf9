#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/SpiderFightingBaseState.h"

namespace game {

class Weapon;

/// Empty hands and a free weapon in the arena: walk to it. The hand takes it by itself once
/// close enough. A weapon the fighter cannot get closer to for a while (on top of a platform it
/// keeps meeting from below, across a gap) is given up for a time, so the fighter tries another
/// one or, with none left, keeps away unarmed instead of hanging under that platform.
class PickingUpWeaponState : public SpiderFightingBaseState {
 public:
  /// Seconds of chasing one weapon without getting `kProgress` units closer than before, after
  /// which it is given up.
  static constexpr float kGiveUpAfter = 5.0f;
  static constexpr float kProgress = 8.0f;
  /// Seconds a given-up weapon is left alone.
  static constexpr float kLeaveAloneFor = 20.0f;

  /// The nearest free weapon that has not been given up; null when there is none.
  Weapon* WeaponToFetch() const;
  /// `weapon` was given up and is still being left alone.
  bool GaveUp(const Weapon* weapon) const;

  void EnterState() override;
  /// The planner stops: the walk toward the weapon must not outlast the state.
  void ExitState() override;
  void UpdateState() override;
  const char* Name() const override { return "PickingUpWeaponState"; }

 private:
  // Notes how close the chase got; false once `weapon` has been given up.
  bool Track(Weapon* weapon, float distance);

  engine::Ref<Weapon> chasing_;
  float bestDistance_ = 0.0f;
  float sinceProgress_ = 0.0f;
  std::vector<std::pair<engine::Ref<Weapon>, float>> givenUp_;  // weapon, game time to leave it until
};

}  // namespace game
