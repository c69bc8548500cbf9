#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class ContactTracker;

/// The 2D physics world of one scene (Box2D behind it, fed game units at a fixed scale).
/// Made on first use by `PhysicsWorld::Of(scene)`. Each physics step of the scene (after every
/// component's FixedUpdate) it simulates Time::fixedDeltaTime, moves the transforms of the bodies
/// that moved, then delivers the step's contact hooks, in which anything may be created,
/// destroyed, enabled or moved.
///
/// The active world (what the `Physics2D` queries use) is the world that stepped, was made or
/// was activated (`MakeActive`) most recently: during a scene's physics step and the hooks it
/// calls, that scene's world.
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  /// The scene's world (made on first use).
  static PhysicsWorld& Of(Scene& scene) { return scene.System<PhysicsWorld>(); }
  /// The active world, or null when no world exists.
  static PhysicsWorld* Active();
  /// Every live world, oldest first.
  static const std::vector<PhysicsWorld*>& All();
  /// Makes this the world that `Physics2D` uses.
  void MakeActive();

  Scene& scene() const { return scene_; }

  /// Gravity in game units/s^2 (default from the physics settings, (0, -98.1)).
  Vector2 gravity() const;
  void SetGravity(Vector2 g);
  /// Solver iterations per step (defaults from the physics settings).
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Whether resting bodies may fall asleep (default true).
  bool allowSleeping() const;
  void SetAllowSleeping(bool allow);
  /// Whether queries report trigger colliders, and colliders a cast starts inside.
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;

  /// Scene hook: one physics step of `dt` game seconds.
  void FixedStep(float dt) override;
  /// Scene hook: delivers Exit hooks of contacts ended outside a step (disabled or destroyed
  /// colliders) before destroyed objects are freed.
  void LateUpdate() override;
  int order() const override { return -100; }

  /// Simulates `dt` seconds, moves transforms of moved bodies and delivers contact hooks.
  void Step(float dt);
  /// Applies pending collider and joint changes now. Steps and queries call it themselves.
  void Flush();
  /// Number of physics steps simulated.
  int64_t stepCount() const { return stepCount_; }
  /// Bodies taken out of the world because their position, angle or velocity stopped being
  /// finite (each reported once in the log, its object destroyed), instead of letting Box2D
  /// assert on them.
  int64_t nonFiniteRemoved() const { return nonFiniteRemoved_; }
  /// Dynamic bodies that are awake (moving, or not yet settled): 0 when nothing moves.
  int awakeBodyCount() const;
  /// Bodies in the world (every Rigidbody2D that is active and enabled).
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

  /// Per-pair collision switch; kept until either collider is destroyed.
  void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
  /// Re-applies the layer matrix of the physics settings to every collider.
  void RefreshLayerFilters();

  // --- engine-internal (the physics components call these) ---
  b2World& b2() { return *world_; }
  /// A static body at the origin: the other end of joints connected to the world.
  b2Body* groundBody() const { return ground_; }
  ContactTracker& contacts() { return *contacts_; }
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void BodyHierarchyChanged() { bodiesSorted_ = false; }
  void MarkDirty(Collider2D& c);
  void RemoveDirty(Collider2D& c);
  void AddJoint(Joint2D& j);
  void RemoveJoint(Joint2D& j);
  /// A joint lost its Box2D joint or wants rebuilding; retried at the next flush.
  void MarkJointsPending() { jointsPending_ = true; }
  /// A listed joint has no Box2D joint now; a flush with joints pending tries to make it.
  void NoteJointWaiting(Joint2D& j);
  void AddMover(Rigidbody2D& body);
  /// Forgets every record of a collider that is going away.
  void ForgetCollider(Collider2D& c);
  uint32_t NextColliderId() { return ++lastColliderId_; }

 private:
  void RemoveNonFiniteBodies();
  class Listener;
  void SortBodies();
  void ApplyMoves(float dt);
  void EndMoves();
  void SyncTransforms();
  void CheckJointBreaks(float dt);
  void RetryWaitingJoints();

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> dirty_;
  std::vector<Collider2D*> flushing_;
  std::vector<Joint2D*> joints_;
  // The listed joints without a Box2D joint: a flush retries only these (in the order they were
  // listed), not every joint of every fighter.
  std::vector<Joint2D*> waitingJoints_;
  uint64_t lastJointSerial_ = 0;
  std::vector<Joint2D*> broken_;
  std::vector<Rigidbody2D*> movers_;
  bool bodiesSorted_ = true;
  bool jointsPending_ = false;
  bool flushingNow_ = false;
  int64_t stepCount_ = 0;
  int64_t nonFiniteRemoved_ = 0;
  uint32_t lastColliderId_ = 0;
};

}  // namespace engine
