#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleCurves.h"

namespace engine {

class Component;
class GameObject;

/// Where particles live: relative to the effect's object (they move with it) or in the world
/// (they stay where they were emitted).
enum class ParticleSystemSimulationSpace { Local, World };
/// What happens to the effect's object once it has finished (stopped and no particles left).
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
/// Stop: end emission and let the particles live out, or remove them at once.
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
/// Emission shapes. Circle: inside a circle (or on its rim), moving outward. Box: inside a box
/// of `scale`, moving along +y. Cone: across a base of width 2 x radius, moving along +y and
/// fanning out up to `angle` at the base's edges. Edge: on the base segment, moving along +y.
enum class ParticleSystemShapeType { Circle, Box, Cone, Edge };

/// Main settings. Times in seconds, sizes in world units, speeds in units per second, angles
/// in degrees.
struct ParticleMainModule {
  float duration = 5.0f;
  bool looping = true;
  MinMaxCurve startDelay = 0.0f;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startRotation = 0.0f;
  MinMaxGradient startColor = Color::white();
  /// Multiplies the world's gravity.
  MinMaxCurve gravityModifier = 0.0f;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  /// Run on real time (keeps going in slow motion and while paused by time scale 0).
  bool useUnscaledTime = false;
  /// Most particles alive at once; emission beyond it is dropped.
  int maxParticles = 1000;
  /// Starts playing when the object becomes active.
  bool playOnAwake = true;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

/// A burst of `count` particles at `time` into each cycle of the effect, repeated `cycleCount`
/// times (0: for as long as the effect runs) every `repeatInterval` seconds.
struct ParticleBurst {
  float time = 0.0f;
  MinMaxCurve count = 30.0f;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
  float probability = 1.0f;
};

struct ParticleEmissionModule {
  bool enabled = true;
  /// Particles per second (evaluated over the effect's duration).
  MinMaxCurve rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  int burstCount() const { return static_cast<int>(bursts.size()); }
  /// The burst, or a default one for a bad index.
  ParticleBurst GetBurst(int i) const { return i >= 0 && i < burstCount() ? bursts[i] : ParticleBurst{}; }
  /// Sets a burst (the list grows to hold it).
  void SetBurst(int i, const ParticleBurst& b) {
    if (i < 0) return;
    if (i >= burstCount()) bursts.resize(static_cast<size_t>(i) + 1);
    bursts[static_cast<size_t>(i)] = b;
  }
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  /// Placement of the shape relative to the object: offset, turn (degrees) and scale.
  Vector2 position;
  float rotation = 0.0f;
  Vector2 scale{1, 1};
  float radius = 1.0f;
  /// 1 emits from the whole area, 0 only from the rim (circle) or edges (cone base ends).
  float radiusThickness = 1.0f;
  /// Cone half angle in degrees.
  float angle = 25.0f;
  /// Circle: the part of the circle used, in degrees counter-clockwise from +x.
  float arc = 360.0f;
  /// 0: the shape's direction; 1: fully random directions.
  float randomDirectionAmount = 0.0f;
};

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  /// Multiplies the start colour over the particle's life (0 = birth, 1 = death).
  MinMaxGradient color = Color::white();
};

struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  /// Multiplies the start size over the particle's life (by default from 1 down to 0).
  MinMaxCurve size = MinMaxCurve::OneToZero();
};

struct ParticleRotationOverLifetimeModule {
  bool enabled = false;
  /// Degrees per second.
  MinMaxCurve angularVelocity = 0.0f;
};

/// Slows particles: `drag` removes that fraction of the velocity per second; above `limit`
/// units per second, `dampen` (0..1) removes that fraction of the excess per 1/60 s.
struct ParticleLimitVelocityModule {
  bool enabled = false;
  float drag = 0.0f;
  float limit = Mathf::Infinity;
  float dampen = 0.0f;
};

/// Particles hit colliders on `collidesWith` layers: they bounce (`bounce` keeps that share of
/// the speed into the surface), lose `dampen` of their speed along it and `lifetimeLoss` of
/// their start lifetime, and die below `minKillSpeed`. Each hit is reported to the effect's
/// components through OnParticleCollision (when `sendCollisionMessages`).
struct ParticleCollisionModule {
  bool enabled = false;
  int collidesWith = ~0;
  float dampen = 0.0f;
  float bounce = 0.5f;
  float lifetimeLoss = 0.0f;
  float minKillSpeed = 0.0f;
  /// Collision radius as a share of the particle's half size.
  float radiusScale = 1.0f;
  bool sendCollisionMessages = true;
  /// Objects whose colliders, and those of everything below them, the particles fly through
  /// (say, the shooter an effect emits from inside). Destroyed entries count for nothing.
  std::vector<Ref<GameObject>> passThrough;
};

enum class ParticleSystemRenderMode { Billboard, Stretch };

/// How particles look: a library shape (default a round dot), turned by the particle's rotation
/// or stretched along its velocity.
struct ParticleRendererModule {
  std::string shape = "circle";
  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  /// Stretch: length = size x lengthScale + speed x velocityScale.
  float lengthScale = 2.0f;
  float velocityScale = 0.0f;
  /// Glow halo width in pixels on a 720-pixel-high screen (0: none).
  float glowWidth = 0.0f;
  bool enabled = true;
};

/// One live particle. Position and velocity are in the effect's simulation space.
struct Particle {
  Vector2 position;
  Vector2 velocity;
  float rotation = 0.0f;
  float angularVelocity = 0.0f;
  float startLifetime = 1.0f;
  /// Seconds left to live.
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  /// Fixed per particle, picks between the two ends of random curves and gradients.
  float randomSeed = 0.5f;
  /// 0 at birth, 1 at death.
  float normalizedAge() const {
    return startLifetime > 0 ? Mathf::Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
  }
};

/// Overrides for Emit: every value that is set replaces the module's for the emitted particles.
/// `position` is in simulation space; with `applyShapeToPosition` the shape's offset is added
/// to it, otherwise particles start exactly there. A set `velocity` replaces the shape's
/// direction times the start speed.
struct ParticleEmitParams {
  std::optional<Vector2> position;
  std::optional<Vector2> velocity;
  std::optional<float> startSize;
  std::optional<Color> startColor;
  std::optional<float> startLifetime;
  std::optional<float> rotation;
  bool applyShapeToPosition = false;
};

/// One particle hitting a collider during the last simulation step. World space.
struct ParticleCollisionEvent {
  Vector2 intersection;
  Vector2 normal;
  /// The particle's velocity as it hit.
  Vector2 velocity;
  /// The collider hit (a physics collider component), null once destroyed.
  Ref<Component> colliderComponent;
  /// The collider's object.
  Ref<GameObject> other;
};

}  // namespace engine
