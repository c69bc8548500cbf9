#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class ImpulseSource;
class Rigidbody2D;
}  // namespace engine

namespace game {

class SpiderController;

/// A gun projectile: flies as a rigid body and sweeps a circle over the path covered since the
/// last physics step, so a fast shot cannot tunnel through a thin limb or wall. The first solid
/// hit that is not on its shooter takes the damage once and stops it where it hit; it is
/// removed 5 s after it was made either way.
class Bullet : public engine::Component {
 public:
  /// Written by the gun (its damage).
  float damage = 1.0f;
  engine::LayerMask playerLayerMask;
  /// What the sweep can hit (walls, limbs, objects).
  engine::LayerMask worldLayerMask;
  /// Radius of the swept circle.
  float playerScanRadius = 0.5f;
  float AOERadius = 0.0f;
  /// Knock-back: the hit's force = flight direction x power.
  float power = 100.0f;
  std::string muzzleEffect;
  /// Template made at the hit point ("" for none).
  std::string impactEffect;
  /// Written by the gun: hits on the shooter's own body are ignored.
  engine::Ref<SpiderController> shooter;
  engine::Ref<engine::ImpulseSource> _cameraImpulseSource;
  engine::Vector2 _lastPosition;
  engine::Ref<engine::Rigidbody2D> _projectileBody;
  /// Trail, removed when the projectile stops.
  engine::Ref<engine::GameObject> effectHolder;
  float spawnTime = 0.0f;
  bool check = true;
  /// Written by the gun: launch speed.
  float bulletSpeed = 200.0f;
  bool damaged = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  virtual void CheckForCollisions();
  virtual void StopProjectile(const engine::RaycastHit2D& hit);
  virtual void TryDoDamage(const engine::RaycastHit2D& hit, engine::Vector2 direction);

 private:
  // The fighter of the body the current check hit (found for the shooter test), kept for the
  // damage that follows within the same check.
  struct BodyFighter {
    engine::Rigidbody2D* body = nullptr;
    SpiderController* fighter = nullptr;
  };
  SpiderController* HitFighter(engine::Rigidbody2D* body) const;
  BodyFighter hitFighter_;
};

/// A rocket: stops like a bullet, then sets off its explosion where it stopped, with the
/// rocket's damage and credited to its shooter.
class BulletExplosion : public Bullet {
 public:
  /// Explosion template ("" for a rocket that only stops).
  std::string rocketExplosion;
  void StopProjectile(const engine::RaycastHit2D& hit) override;
};

}  // namespace game
