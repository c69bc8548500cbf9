#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Bounds2D.h"

namespace engine {

class Component;
class GameObject;

/// A hit found by a particle's sweep.
struct ParticleCollisionHit {
  Vector2 point;
  Vector2 normal;
  /// Fraction of the sweep travelled before the hit (0..1).
  float fraction = 0.0f;
  Component* collider = nullptr;
  GameObject* object = nullptr;
};

/// What particles need from the physics world: a swept circle test on a layer mask and the
/// gravity. The physics adapter (PhysicsParticleCollisionWorld) is the usual one.
class ParticleCollisionWorld {
 public:
  virtual ~ParticleCollisionWorld() = default;
  /// First collider on `layerMask` touched by a circle of `radius` moving from `from` to `to`,
  /// passing through every collider whose object is one of `passThrough` or below one of them.
  virtual bool CircleCast(Vector2 from, Vector2 to, float radius, int layerMask, ParticleCollisionHit& hit,
                          std::span<const GameObject* const> passThrough) = 0;
  /// Boxes that hold every collider on `layerMask` a sweep inside `area` could touch: a
  /// sweep whose box overlaps none of them hits nothing, so it need not be cast. Appends to
  /// `out`. The default is one box over everything (every sweep is cast).
  virtual void ColliderBoxes(const Bounds2D& area, int layerMask, std::vector<Bounds2D>& out);
  /// True when `object` is one of `roots` or a descendant of one.
  static bool IsUnder(const GameObject& object, std::span<const GameObject* const> roots);
  /// The world's gravity in units per second squared.
  virtual Vector2 gravity() const = 0;
};

/// The scene's particle collision world: made on first use by the installed factory (by
/// default the physics adapter), or set directly. Null: no collisions, default gravity.
class ParticleCollisionSystem : public SceneSystem {
 public:
  using Factory = std::function<std::unique_ptr<ParticleCollisionWorld>(Scene&)>;
  /// Gravity used when the scene has no collision world (units per second squared).
  static constexpr Vector2 kDefaultGravity{0.0f, -98.1f};

  explicit ParticleCollisionSystem(Scene& scene);
  /// The world, or null when there is no physics.
  ParticleCollisionWorld* world() const { return world_.get(); }
  void SetWorld(std::unique_ptr<ParticleCollisionWorld> world) {
    world_ = std::move(world);
    boxesSeen_.clear();
  }
  Vector2 gravity() const { return world_ ? world_->gravity() : kDefaultGravity; }
  /// The boxes `ColliderBoxes` gives on `layerMask` that overlap `area`, appended to `out`.
  /// The world is asked once per frame and physics step for the whole of it, and every effect
  /// picks its own boxes from that list, instead of each effect querying the world.
  void ColliderBoxesNear(const Bounds2D& area, int layerMask, std::vector<Bounds2D>& out);
  /// Every box `ColliderBoxes` gives on `layerMask` this frame and physics step (valid until the
  /// next call with another frame or step).
  std::span<const Bounds2D> ColliderBoxesNow(int layerMask);
  /// Replaces the factory every new scene's system asks for its world (empty: the physics adapter).
  static void SetFactory(Factory factory);

 private:
  /// The world's boxes on one layer mask, as they were at one frame and physics step.
  struct BoxesSeen {
    int layerMask = 0;
    int64_t frame = -1;
    int64_t step = -1;
    std::vector<Bounds2D> boxes;
  };
  Scene& scene_;
  std::unique_ptr<ParticleCollisionWorld> world_;
  std::vector<BoxesSeen> boxesSeen_;
};

}  // namespace engine
