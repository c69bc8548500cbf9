#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class LevelBounds;
class SpiderController;
class TutorialController;
class Weapon;

/// Plays the player's fighter through the keyboard, as a person at the keys would: when unarmed
/// walks to the nearest free weapon inside the level and holds the pick-up key when it is close
/// (optionally it first throws the starting weapon away), then walks toward the nearest enemy and holds fire
/// when in range (the gun aims itself). Jumps when a walk stalls. It plays training the same way, and in the
/// tutorial does what the current step asks (walk, jump and web, pick up, fire, throw, fight). Used by the
/// headless level, training and tutorial scenarios and by `--autoplay`.
class LevelBot : public engine::Component {
 public:
  /// Throw the starting weapon away once at the start, so that the first weapon is picked up.
  bool throwStartingWeapon = false;
  /// Distance to an enemy under which the bot stops and fires.
  float fireRange = 110.0f;
  /// Distance to a weapon under which the bot holds the pick-up key (the vacuum reaches 30).
  float pullRange = 28.0f;
  /// Jump-and-web climbs begun onto the top of a platform seen from below (for the scenarios).
  int climbs() const { return climbs_; }

  /// What the bot is doing now ("fetch", "fight", "idle").
  const std::string& doing() const { return doing_; }

  void Update() override;
  void OnDisable() override;

 private:
  SpiderController* Player() const;
  /// A level's fight, training or the tutorial is on.
  bool Playing() const;
  void PlayTutorial(const TutorialController& tutorial, SpiderController* p, engine::Vector2 at, bool armed);
  bool InsideLevel(engine::Vector2 p) const;
  bool InSight(engine::Vector2 from, engine::Vector2 to) const;
  bool Ignored(const void* target) const;
  // Notes how far the current target is; one not getting closer for a while is left alone.
  void Track(const void* target, float distance);
  Weapon* NearestFreeWeapon(engine::Vector2 from) const;
  SpiderController* NearestEnemy(engine::Vector2 from) const;
  void WalkToward(float dx, float dy);
  // Falling with no floor below: webs up toward the nearer side and hangs on until grounded.
  // False when not falling into a pit.
  bool Rescue(SpiderController* p, engine::Vector2 at);
  // A target on top of a platform that lies between the bot and it: walks out beside the
  // platform's nearer end and jumps and webs up over that end. False when no climb is needed.
  bool ClimbOnto(const void* target, engine::Vector2 at, engine::Vector2 to);
  // A grenade or a mine in hand: arms it when the enemy is near and in sight, then throws it.
  void Throw(bool inRange);
  void Hold(int key, bool down);
  void ReleaseAll();
  void Fetch(engine::Vector2 at);
  void Fight(SpiderController* p, engine::Vector2 at);
  void Fire(SpiderController* p, bool on);

  std::string doing_ = "idle";
  bool thrown_ = false;
  bool justThrew_ = false;
  float throwAt_ = -1.0f;
  float lastX_ = 0.0f;
  float stallTime_ = 0.0f;
  float jumpStart_ = -100.0f;
  float climbStart_ = -100.0f;
  const void* climbTarget_ = nullptr;
  float climbBegan_ = 0.0f;
  int climbs_ = 0;
  float armedAt_ = -1.0f;
  float rescueStart_ = -1.0f;
  float rescueSide_ = 0.0f;
  mutable engine::Ref<LevelBounds> bounds_;
  unsigned held_ = 0;  // bit per key index
  int fireFrames_ = 0;
  const void* target_ = nullptr;
  float bestDistance_ = 0.0f;
  float sinceProgress_ = 0.0f;
  std::unordered_map<const void*, float> ignoredUntil_;  // target -> game time
};

}  // namespace game
