#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class LevelBounds;
class SpiderController;
class Weapon;

/// Plays the player's fighter through the keyboard, as a person at the keys would: when unarmed
/// walks to the nearest free weapon inside the level and holds the pick-up key when it is close
/// (optionally it first throws the starting weapon away), then walks toward the nearest enemy and holds fire when in
/// range (the gun aims itself). Jumps when a walk stalls. Used by the headless level scenario
/// and by `--autoplay`.
class LevelBot : public engine::Component {
 public:
  /// Throw the starting weapon away once at the start, so that the first weapon is picked up.
  bool throwStartingWeapon = false;
  /// Distance to an enemy under which the bot stops and fires.
  float fireRange = 110.0f;
  /// Distance to a weapon under which the bot holds the pick-up key (the vacuum reaches 30).
  float pullRange = 28.0f;

  /// What the bot is doing now ("fetch", "fight", "idle").
  const std::string& doing() const { return doing_; }

  void Update() override;
  void OnDisable() override;

 private:
  SpiderController* Player() const;
  bool InsideLevel(engine::Vector2 p) const;
  Weapon* NearestFreeWeapon(engine::Vector2 from) const;
  SpiderController* NearestEnemy(engine::Vector2 from) const;
  void WalkToward(float dx);
  void Hold(int key, bool down);
  void ReleaseAll();

  std::string doing_ = "idle";
  bool thrown_ = false;
  bool justThrew_ = false;
  float throwAt_ = -1.0f;
  float lastX_ = 0.0f;
  float stallTime_ = 0.0f;
  float jumpUntil_ = 0.0f;
  mutable engine::Ref<LevelBounds> bounds_;
  unsigned held_ = 0;  // bit per key index below
};

}  // namespace game
