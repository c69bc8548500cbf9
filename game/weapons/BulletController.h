#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

/// A composed projectile's core: sweeps like a gun bullet (any collider it finds counts), stops
/// once at the first hit or after 2 s, announces the stop through `onStop` and is removed 1 s
/// later. Listener components on the same object give it speed changes and damage. It never
/// sets its own velocity: whatever launches it does.
class BulletController : public engine::Component {
 public:
  /// Knock-back of its listeners.
  float force = 100.0f;
  engine::Ref<engine::GameObject> effectHolder;
  /// Template made at the stop ("" for none).
  std::string hitParticle;
  engine::LayerMask worldLayerMask;
  float scanRadius = 0.5f;
  float damage = 1.0f;
  engine::Ref<SpiderController> shooter;
  engine::Ref<engine::ImpulseSource> _cameraImpulseSource;
  engine::Vector2 _lastPosition;
  engine::Ref<engine::Rigidbody2D> _projectileBody;
  float spawnTime = 0.0f;
  bool stop = true;
  /// Raised once with the hit (empty on a time-out) and the flight direction.
  engine::Event<const engine::RaycastHit2D&, engine::Vector2> onStop;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  virtual void CheckForCollisions();
  virtual void StopProjectile(const engine::RaycastHit2D& hit, engine::Vector2 direction);
};

/// Changes a composed projectile's speed by a factor every physics step until it stops.
class BulletMover : public engine::Component {
 public:
  engine::Ref<BulletController> _bulletController;
  engine::Ref<engine::Rigidbody2D> _projectileBody;
  bool stop = false;
  float maxVelocity = 1000.0f;
  float velocity = 0.0f;
  /// Per-step speed factor.
  float acceleration = 1.0f;

  void Awake() override;
  void FixedUpdate() override;
  virtual void Stop(const engine::RaycastHit2D& hit, engine::Vector2 direction);

 private:
  engine::Subscription subscription_;
};

/// A mover that keeps the launch speed.
class BulletConstantSpeed : public BulletMover {};

/// Deals the controller's damage to what the projectile hit.
class BulletNormal : public engine::Component {
 public:
  engine::Ref<BulletController> _bulletController;
  void Awake() override;
  void TryDealDamage(const engine::RaycastHit2D& hit, engine::Vector2 direction);
  bool wantsUpdates() const override { return false; }

 private:
  engine::Subscription subscription_;
};

/// Deals the controller's damage to everything within a radius of the stop.
class BulletAOE : public engine::Component {
 public:
  engine::LayerMask layerCheck;
  float radius = 10.0f;
  engine::Ref<BulletController> _bulletController;
  void Awake() override;
  void ExplosionMini(const engine::RaycastHit2D& hit, engine::Vector2 direction);
  bool wantsUpdates() const override { return false; }

 private:
  engine::Subscription subscription_;
};

/// Has no behaviour; kept for templates that carry it.
class BulletCollisionCheck : public engine::Component {
 public:
  bool wantsUpdates() const override { return false; }
};

/// Speeds a projectile up by a factor every physics step until it reaches maxVelocity (rockets).
class BulletAcceleration : public engine::Component {
 public:
  float maxVelocity = 400.0f;
  /// Per-step speed factor, written by the launcher.
  float acceleration = 1.0f;
  engine::Ref<engine::Rigidbody2D> _projectileBody;
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
