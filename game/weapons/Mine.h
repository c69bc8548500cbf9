#pragma once
#include <string>

#include "engine/physics/LayerMask.h"
#include "game/weapons/Weapon.h"

namespace engine {
class CircleCollider2D;
class FixedJoint2D;
}  // namespace engine

namespace game {

/// A sticky mine: a press arms it and the holder throws it; it sticks with a fixed joint to
/// the first body it touches (riding on it) or to the world, becomes live `armTime` later and
/// then counts down `explodeDelay` from the moment a fighter enters its trigger. Each new body
/// restarts the countdown, but it goes off at the latest three delays after the first one. It
/// never sticks to the fighter that threw it.
class Mine : public Weapon {
 public:
  std::string explosion;
  engine::Ref<engine::GameObject> lights;
  float armedBlinkInterval = 0.5f;
  float triggeredBlinkInterval = 0.1f;
  /// Delay between sticking and becoming live.
  float armTime = 1.0f;
  /// Delay between being triggered and exploding.
  float explodeDelay = 0.4f;
  /// Disabled until live.
  engine::Ref<engine::CircleCollider2D> triggerCollider;
  engine::LayerMask triggerOnLayers;
  engine::Ref<engine::AudioSource> activateSound, activeBeep, triggerBeep, stuckSound;
  bool _armed = false;
  bool _active = false;
  bool _triggered = false;
  float _timeToExplode = 0.0f;
  float _timeToBlink = 0.0f;

  /// A countdown restarted by new bodies ends at the latest this many delays after the first.
  static constexpr float kLongestCountdown = 3.0f;
  /// Layer of an armed mine in flight: it touches fighters as well as the world.
  static constexpr const char* kArmedLayer = "Weapon";

  float accurate() override { return 100.0f; }
  int MAXAmmo() override { return 1; }
  void Start() override;
  void Update() override;
  void Use(bool isPress) override;
  void UnEquip() override;
  void Impact(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Damage(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Disintegrate(bool isStatic) override;
  void OnCollisionEnter(engine::Collision2D& collision) override;
  void OnTriggerEnter(engine::Collider2D& other) override;

  void BecomeLive();
  void Explode();
  bool stuck() const { return stuck_; }
  bool exploded() const { return exploded_; }
  /// The body it rides on (null when on the world or loose).
  engine::Rigidbody2D* stuckTo() const;

 private:
  void Arm(const DamageInformationPtr& by);
  void Stick(engine::Collision2D& collision);
  void Blink(float interval, const engine::Ref<engine::AudioSource>& beep);
  bool exploded_ = false;
  bool stuck_ = false;
  bool ignoringThrower_ = false;
  float firstTriggerTime_ = 0.0f;
  std::string armedBy_;
  engine::Ref<engine::FixedJoint2D> joint_;
};

}  // namespace game
