#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/IDamageable.h"
#include "game/common/IDisintegrateable.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace game {

class PhaseInEffect;

/// A loose thing of the arena (a crate, a barrel) that hits and blasts shove and a death zone
/// dissolves. Hits only push it: it has no health. Counts as a main body, so jump pads fling it.
/// A round one may rumble while it rolls along a ground.
class PhysicsObstacle : public engine::Component, public IDamageable, public IDisintegrateable {
 public:
  /// Seconds from the start of a dissolve to the removal, and the dissolve's speed.
  static constexpr float kDeleteDelay = 0.8f;
  static constexpr float kDissolveSpeed = 4.0f;

  /// What is removed when the obstacle goes (its own object when unset).
  engine::Ref<engine::GameObject> rootObject;
  /// Ignores dissolving.
  bool indestructible = false;
  engine::Ref<PhaseInEffect> _phaseInEffect;
  engine::Ref<engine::Rigidbody2D> _rigidbody2D;
  /// Looping rumble played while the obstacle rolls on a ground (none: silent). Its volume is
  /// left to whatever drives it (a RotationVolume follows the spin).
  engine::Ref<engine::AudioSource> rollSound;
  /// Degrees a second of spin from which it counts as rolling.
  static constexpr float kRollSpin = 45.0f;
  /// Degrees a second of spin taken off each second while it touches a ground (0: none). The
  /// physics has no rolling resistance, so without this a shoved barrel rolls on and on.
  float rollingResistance = 0.0f;

  void Start() override;
  /// Starts the rumble when it begins to roll on a ground and stops it when it halts, leaves
  /// the ground or dissolves.
  void Update() override;
  /// Brakes the spin by `rollingResistance` while on a ground.
  void FixedUpdate() override;

  /// Both push: an impulse of the record's force at its point (once per record).
  void Impact(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Damage(const DamageInformationPtr& info, SpiderController* attacker) override;
  SpiderController* Spider() override { return nullptr; }
  bool IsMain() override { return true; }
  /// Dissolves (unless indestructible): the body turns static and `Delete` follows. A death
  /// zone calls this on every step the obstacle lies in it; only the first call counts.
  void Disintegrate(bool isStatic) override;
  /// Removes `rootObject`; a child named "Tracker" is detached first and survives.
  void Delete();
  bool dissolving() const { return _dissolving; }

 private:
  void Push(const DamageInformationPtr& info);
  bool OnGround() const;
  bool _dissolving = false;
  std::vector<std::weak_ptr<DamageInformation>> _pushedBy;
};

}  // namespace game
