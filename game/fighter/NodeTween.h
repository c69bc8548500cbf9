#pragma once
#include "engine/core/Component.h"

namespace game {

/// Tweens its object's local scale or local position between two values over a duration of
/// game time (smooth-step curve). Played forward (from -> to) or in reverse (to -> from), each
/// restart beginning at the start of its direction. Used for the fighter's teleport shrink and
/// slide.
class NodeTween : public engine::Component {
 public:
  enum class Kind { Scale, Position };
  Kind kind = Kind::Scale;
  engine::Vector2 from = engine::Vector2::one();
  engine::Vector2 to = engine::Vector2::one();
  /// Seconds.
  float duration = 0.3f;

  /// Restarts from `from` toward `to`.
  void PlayForward();
  /// Restarts from `to` toward `from`.
  void PlayReverse();
  /// Stops where it is.
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  /// The value at normalised time t (0..1) of the forward direction.
  engine::Vector2 Evaluate(float t) const;

  void Update() override;

 private:
  void Apply(float t);
  bool playing_ = false;
  bool reverse_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace game
