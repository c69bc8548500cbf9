#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/GameplayStat.h"

namespace game {

class SpiderController;

/// Watches one computer fighter during a headless scenario: the hits it lands (steps in which
/// its damage dealt rose), its jumps, and the time its planner wanted to move but got nowhere.
/// A stretch counts as stuck once 5 s pass without the fighter getting 5 units closer to its
/// move target or 15 units away from where the stretch began.
class FighterTrack {
 public:
  static constexpr float kStuckAfter = 5.0f;

  explicit FighterTrack(SpiderController* fighter);
  /// Call once a frame with the frame's game time step.
  void Step(float dt);

  SpiderController* fighter() const { return fighter_.get(); }
  int hits() const { return hits_; }
  int jumps() const { return jumps_; }
  /// Seconds spent in stuck stretches (whole stretches of 5 s or more).
  float stuckSeconds() const { return stuckSeconds_ + (stretch_ >= kStuckAfter ? stretch_ : 0.0f); }
  float longestStuck() const { return longest_ > stretch_ ? longest_ : stretch_; }
  /// Where the longest stuck stretch began (none when never stuck).
  engine::Json stuckAt() const;
  /// A hit landed in the step just counted.
  bool hitThisStep() const { return hitThisStep_; }
  /// The fighter's figures as one JSON object.
  engine::Json Summary() const;

 private:
  void EndStretch();

  engine::Ref<SpiderController> fighter_;
  engine::Subscription onJump_;
  // Kept so that the figures outlive the fighter's removal.
  GameplayStatPtr stat_;
  int volleys_ = 0;
  int presses_ = 0;
  std::string state_;
  float lastDamage_ = 0.0f;
  int hits_ = 0;
  int jumps_ = 0;
  bool hitThisStep_ = false;
  float stretch_ = 0.0f;
  engine::Vector2 stretchStart_;
  float bestDistance_ = 0.0f;
  engine::Vector2 lastTarget_;
  float stuckSeconds_ = 0.0f;
  float longest_ = 0.0f;
  engine::Vector2 longestAt_;
  bool everStuck_ = false;
};

}  // namespace game
