#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: continuous, applied over this step (mass*units/s^2). Impulse: an instant change of
/// momentum (mass*units/s).
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

/// A rigid body. It drives its object's transform: after each physics step the transform takes
/// the body's pose; setting the transform from code moves the body. Colliders on this object and
/// on children without a body of their own belong to it. A body keeps world space even under a
/// moving parent object. Values set before the component is enabled are kept and applied when
/// the body enters the world. Units: game units, seconds, degrees.
class Rigidbody2D : public Component, public TransformListener {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return def_.type; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return def_.type == RigidbodyType2D::Kinematic; }
  /// False takes the body, its colliders and joints out of the simulation (Exit hooks follow).
  bool simulated() const { return def_.simulated; }
  void SetSimulated(bool simulated);

  /// Mass in game mass units (a collider of density 1 weighs its area in square units).
  float mass() const;
  /// Sets an explicit mass (turns useAutoMass off).
  void SetMass(float mass);
  /// True: the mass comes from the colliders' densities (default).
  bool useAutoMass() const { return def_.autoMass; }
  void SetUseAutoMass(bool autoMass);
  /// Rotational inertia about the centre of mass, mass*units^2.
  float inertia() const;
  /// Centre of mass in the body's local space (auto from colliders until set).
  Vector2 centerOfMass() const;
  void SetCenterOfMass(Vector2 local);
  /// Back to the centre of mass computed from the colliders.
  void ResetCenterOfMass();
  Vector2 worldCenterOfMass() const;

  /// Linear velocity, units/s.
  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  /// Angular velocity, degrees/s (counter-clockwise positive).
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// World position of the body's origin (its object's position), units.
  Vector2 position() const;
  /// Teleports the body (and its transform).
  void SetPosition(Vector2 p);
  /// Rotation in degrees.
  float rotation() const;
  void SetRotation(float degrees);
  float gravityScale() const { return def_.gravityScale; }
  void SetGravityScale(float scale);
  /// Linear drag (velocity damping per second) and angular drag.
  float drag() const { return def_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return def_.angularDrag; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return def_.freezeRotation; }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D collisionDetectionMode() const {
    return def_.continuous ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete;
  }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  /// Continuous collision against other dynamic bodies too (fast small bodies).
  bool isBullet() const { return def_.continuous; }
  void SetBullet(bool bullet) {
    SetCollisionDetectionMode(bullet ? CollisionDetectionMode2D::Continuous
                                     : CollisionDetectionMode2D::Discrete);
  }

  /// Adds a force (or impulse) at the centre of mass, world space.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Adds a force given in the body's local axes.
  void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
  /// Adds a force at a world point (also turns the body).
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// Adds a torque (mass*units^2/s^2, counter-clockwise positive) or angular impulse.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// Moves the body to `p` during the next step, sweeping (contacts act on the way).
  void MovePosition(Vector2 p);
  /// Turns the body to `degrees` during the next step.
  void MoveRotation(float degrees);

  /// World point -> body-local point, and back; world vector <-> local vector.
  Vector2 GetPoint(Vector2 world) const;
  Vector2 GetRelativePoint(Vector2 local) const;
  Vector2 GetVector(Vector2 world) const;
  Vector2 GetRelativeVector(Vector2 local) const;
  /// Velocity of a world point of the body, units/s.
  Vector2 GetPointVelocity(Vector2 world) const;

  /// True when one of this body's colliders touches `other` (solid or trigger contact).
  bool IsTouching(const Collider2D& other) const;
  /// True when one of its colliders touches a collider on one of the layers.
  bool IsTouchingLayers(LayerMask mask = LayerMask::Everything()) const;

  void Sleep();
  void WakeUp();
  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }

  // --- hooks ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnTransformSet() override;
  bool wantsUpdates() const override { return false; }

  // --- engine-internal ---
  b2Body* b2body() const { return body_; }
  PhysicsWorld* world() const { return world_; }
  /// Colliders currently attached.
  const std::vector<Collider2D*>& attachedColliders() const { return attached_; }
  void Attach(Collider2D& c);
  void Detach(Collider2D& c);
  /// Re-applies the mass settings after the colliders changed.
  void ApplyMass();
  int depth() const { return depth_; }
  Rigidbody2D* parentBody() const { return parentBody_.get(); }
  int64_t syncedStep = -1;
  bool reportedNonFinite = false;
  /// MovePosition/MoveRotation bookkeeping for the world.
  struct Move {
    bool position = false;
    bool rotation = false;
    Vector2 target;
    float targetDegrees = 0.0f;
    Vector2 savedVelocity;
    float savedAngular = 0.0f;
  };
  Move& pendingMove() { return move_; }

 private:
  // False (reported once per body) when `v` holds a NaN or an infinity.
  bool Finite(Vector2 v, const char* what);
  bool nonFiniteReported_ = false;

  struct Def {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    bool simulated = true;
    bool autoMass = true;
    float mass = 1.0f;
    bool customCenter = false;
    Vector2 center;
    Vector2 velocity;
    float angularVelocity = 0.0f;  // degrees/s
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool continuous = false;
  };
  void CreateBody();
  void DestroyBody();
  void FindParentBody();
  void MarkSubtreeColliders();

  Def def_;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  std::vector<Collider2D*> attached_;
  Ref<Rigidbody2D> parentBody_;
  int depth_ = 0;
  Vector2 lastScale_ = Vector2::one();
  Move move_;
};

}  // namespace engine
