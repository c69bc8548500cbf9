#pragma once
#include <functional>
#include <vector>

#include "engine/render/ParticleModules.h"
#include "engine/render/Renderable.h"

namespace engine {

/// A CPU particle effect: emits particles by rate and bursts from a shape, moves them (gravity,
/// drag, rotation), colours and sizes them over their life, optionally bounces them off physics
/// colliders (reporting OnParticleCollision), and draws them. It simulates every frame, drawn or
/// not (headless runs simulate the same). Modules are plain fields: `ps->main.startLifetime = 2`.
class ParticleSystem : public Renderable {
 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleColorOverLifetimeModule colorOverLifetime;
  ParticleSizeOverLifetimeModule sizeOverLifetime;
  ParticleRotationOverLifetimeModule rotationOverLifetime;
  ParticleLimitVelocityModule limitVelocityOverLifetime;
  ParticleCollisionModule collision;
  ParticleRendererModule renderer;
  /// Called when the effect finishes with stop action Callback.
  std::function<void()> onStopped;

  /// Effects' memory is kept for the next effect when one is removed (a raw block: nothing of
  /// the last effect survives its destructor).
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

  /// Starts (or resumes when paused) from the beginning of its duration; no effect while it
  /// already plays. With children: the effects on child objects too.
  void Play(bool withChildren = true);
  /// Stops emitting; with StopEmittingAndClear also removes the live particles.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  /// Freezes emission and particles until Play.
  void Pause(bool withChildren = true);
  /// Removes every live particle (emission state unchanged).
  void Clear(bool withChildren = true);
  /// Emits `count` particles now from the shape with the main module's start values (also
  /// while stopped; capped by maxParticles).
  void Emit(int count);
  /// Emits `count` particles with the given overrides.
  void Emit(const ParticleEmitParams& params, int count);

  /// From Play until it has stopped (or run its duration, when not looping) and its last
  /// particle died.
  bool isPlaying() const { return playing_; }
  /// True while it emits by rate and bursts.
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return std::max(time_, 0.0f); }

  /// Copies out the live particles (simulation space) / replaces them.
  int GetParticles(std::vector<Particle>& out) const;
  void SetParticles(const std::vector<Particle>& particles);
  /// The collision events of the last simulation step with `other`'s colliders; returns their
  /// count. `events` is replaced.
  int GetCollisionEvents(GameObject& other, std::vector<ParticleCollisionEvent>& events) const;

  /// Advances the simulation by `dt` seconds (the frame calls it with the frame time).
  void Simulate(float dt);
  /// A particle's current size and colour (start values through the over-lifetime modules).
  float CurrentSize(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;
  /// Simulation space -> world, for positions.
  Vector2 ToWorld(Vector2 p) const;

  void OnEnable() override;
  void Update() override;
  bool wantsUpdates() const override { return true; }
  void Draw(DrawContext& ctx) override;
  bool GetWorldBounds(Bounds2D& out) const override;

 private:
  /// What every particle of one Emit shares: the time into the cycle (0..1) and the sine and
  /// cosine of the shape's turn.
  struct EmitShared {
    float t = 0.0f;
    float shapeCos = 1.0f, shapeSin = 0.0f;
  };
  EmitShared SharedForEmit() const;
  void EmitOne(const ParticleEmitParams* params, const EmitShared& shared);
  void MakeRoomFor(int count);
  void RunEmission(float from, float to);
  void StepParticles(float dt);
  /// The per-step values every particle's motion shares.
  struct ParticleMotion {
    Vector2 gravity;
    Vector2 gravityStep;  // gravity times the constant modifier times dt
    bool constantGravity = true;
    bool limit = false;
    float dragKeep = 1.0f;
    float excessKeep = 1.0f;
    bool rotationCurve = false;
    bool needsAge = false;
    bool plain = false;  // constant gravity, no speed limit, no turn curve
  };
  ParticleMotion MotionFor(Vector2 gravity, float dt) const;
  bool Advance(Particle& p, const ParticleMotion& m, float dt) const;
  bool AdvanceByCurves(Particle& p, const ParticleMotion& m, float dt) const;
  bool Collide(Particle& p, Vector2 from, Vector2 to);
  void FindSweepsThatMayHit();
  /// Slack around a sweep's box, in units, for the rounding of the colliders' boxes.
  static constexpr float kSweepMargin = 0.05f;
  void DeliverCollisions();
  void Finish();
  template <class F>
  void ForSelfAndChildren(bool withChildren, F f);

  std::vector<Particle> particles_;
  std::vector<int> burstCycles_;
  std::vector<ParticleCollisionEvent> events_;
  std::vector<const GameObject*> passThrough_;  // the live collision.passThrough objects, per step
  // Per step: where each particle moves to, its sweep's box, whether that box meets a collider's.
  struct Sweep {
    Vector2 to;
    Bounds2D box;
    bool mayHit;
  };
  std::vector<Sweep> sweeps_;
  std::vector<Bounds2D> colliderBoxes_;  // the world's boxes near the effect, per step
  // Room for the collision deliveries' lists, kept between steps.
  std::vector<Ref<GameObject>> deliveryOthers_;
  std::vector<Ref<Component>> deliverySnapshot_;
  float time_ = 0.0f;
  float rateAccumulator_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool played_ = false;  // Play has happened at least once (for stop actions)
};

}  // namespace engine
