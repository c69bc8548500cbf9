#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleCollisionWorld.h"
#include "engine/render/RenderQuality.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
constexpr float kMinDuration = 0.05f;

// Effects come and go by the dozen every second (each bullet's trail, each hit's blood and
// sparks), and an effect is too big for the allocator's quick per-thread cache, so its memory
// took a slow search every time. The blocks of removed effects are kept here for the next ones
// (a few dozen at most). A block is bare memory: every effect is constructed afresh in it.
class EffectBlocks {
 public:
  void* Take(size_t size) {
    if (size != sizeof(ParticleSystem) || free_.empty()) return ::operator new(size);
    void* block = free_.back();
    free_.pop_back();
#ifdef __SANITIZE_ADDRESS__
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
    return block;
  }
  void Give(void* block, size_t size) {
    if (size != sizeof(ParticleSystem) || free_.size() >= kKept) {
      ::operator delete(block, size);
      return;
    }
#ifdef __SANITIZE_ADDRESS__
    // A kept block reads as freed memory to the sanitizer until it is handed out again.
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
    free_.push_back(block);
  }

 private:
  static constexpr size_t kKept = 64;
  std::vector<void*> free_;
};

// One per thread that makes effects (only the main thread does), never destroyed: an effect
// removed while the program ends still has somewhere to go.
EffectBlocks& Blocks() {
  thread_local EffectBlocks* blocks = new EffectBlocks();
  return *blocks;
}
}  // namespace

void* ParticleSystem::operator new(size_t size) { return Blocks().Take(size); }

void ParticleSystem::operator delete(void* block, size_t size) { Blocks().Give(block, size); }

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// ------------------------------------------------------------------ control

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    ps.paused_ = false;
    if (ps.playing_ && ps.emitting_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.played_ = true;
    ps.time_ = -std::max(ps.main.startDelay.Evaluate(0, Random::value()), 0.0f);
    ps.rateAccumulator_ = 0;
    ps.burstCycles_.assign(ps.emission.bursts.size(), 0);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    ps.emitting_ = false;
    ps.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  MakeRoomFor(count);
  const EmitShared shared = SharedForEmit();
  for (int i = 0; i < count; ++i) EmitOne(nullptr, shared);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
  if (count <= 0) return;
  MakeRoomFor(count);
  const EmitShared shared = SharedForEmit();
  for (int i = 0; i < count; ++i) EmitOne(&params, shared);
}

// The particles of one Emit are born at one time of the cycle, from one placement of the shape.
ParticleSystem::EmitShared ParticleSystem::SharedForEmit() const {
  EmitShared e;
  e.t = Mathf::Clamp01(std::max(time_, 0.0f) / std::max(main.duration, kMinDuration));
  const float r = shape.rotation * Deg2Rad;
  e.shapeCos = std::cos(r);
  e.shapeSin = std::sin(r);
  return e;
}

// A burst grows the list once rather than doubling it on its way up (never past the cap).
void ParticleSystem::MakeRoomFor(int count) {
  if (count <= 1) return;
  const size_t cap = static_cast<size_t>(std::max(main.maxParticles, 0));
  const size_t want = std::min(particles_.size() + static_cast<size_t>(count), cap);
  if (want > particles_.capacity()) particles_.reserve(std::max(want, 2 * particles_.capacity()));
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  particles_ = particles;
  if (static_cast<int>(particles_.size()) > main.maxParticles)
    particles_.resize(static_cast<size_t>(std::max(main.maxParticles, 0)));
}

int ParticleSystem::GetCollisionEvents(GameObject& other, std::vector<ParticleCollisionEvent>& events) const {
  events.clear();
  for (const auto& e : events_)
    if (e.other.get() == &other) events.push_back(e);
  return static_cast<int>(events.size());
}

// ------------------------------------------------------------------ frame

void ParticleSystem::OnEnable() {
  Renderable::OnEnable();
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Simulate(dt * main.simulationSpeed);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  events_.clear();
  // Stopped with nothing left alive: nothing to move, emit or report.
  if (!playing_ && particles_.empty()) return;
  StepParticles(dt);
  if (playing_ && emitting_) {
    float from = time_;
    time_ += dt;
    RunEmission(from, time_);
  }
  if (playing_ && !emitting_ && particles_.empty()) Finish();
  DeliverCollisions();
}

void ParticleSystem::RunEmission(float from, float to) {
  float dur = std::max(main.duration, kMinDuration);
  const float share = collision.enabled ? 1.0f : RenderQuality::decorativeParticles();
  for (int guard = 0; guard < 10000; ++guard) {
    float start = std::max(from, 0.0f), end = std::min(to, dur);
    if (emission.enabled && end > start) {
      rateAccumulator_ += std::max(emission.rateOverTime.Evaluate(start / dur, Random::value()), 0.0f) *
                          (end - start) * share;
      int n = static_cast<int>(rateAccumulator_);
      rateAccumulator_ -= static_cast<float>(n);
      Emit(n);
    }
    if (burstCycles_.size() != emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
    for (size_t i = 0; emission.enabled && i < emission.bursts.size(); ++i) {
      const ParticleBurst& b = emission.bursts[i];
      while (b.cycleCount <= 0 || burstCycles_[i] < b.cycleCount) {
        float fire = b.time + static_cast<float>(burstCycles_[i]) * std::max(b.repeatInterval, 0.0001f);
        if (fire > end || (fire >= dur && fire > 0)) break;
        ++burstCycles_[i];
        if (b.probability < 1 && Random::value() > b.probability) continue;
        Emit(std::max(0, Mathf::RoundToInt(b.count.Evaluate(fire / dur, Random::value()) * share)));
      }
    }
    if (to < dur) return;
    if (!main.looping) {
      emitting_ = false;
      time_ = dur;
      return;
    }
    // Next cycle: bursts start over.
    from = 0;
    to -= dur;
    time_ = to;
    std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
    if (to <= 0) return;
  }
}

void ParticleSystem::Finish() {
  playing_ = false;
  emitting_ = false;
  if (!played_) return;
  played_ = false;
  switch (main.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      engine::Destroy(&gameObject());
      break;
    case ParticleSystemStopAction::Callback:
      if (onStopped) onStopped();
      break;
  }
}

// ------------------------------------------------------------------ particles

Vector2 ParticleSystem::ToWorld(Vector2 p) const {
  return main.simulationSpace == ParticleSystemSimulationSpace::Local ? transform().TransformPoint(p) : p;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  float s = p.startSize;
  if (sizeOverLifetime.enabled) s *= sizeOverLifetime.size.Evaluate(p.normalizedAge(), p.randomSeed);
  return std::max(s, 0.0f);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.startColor;
  return p.startColor * colorOverLifetime.color.Evaluate(p.normalizedAge(), p.randomSeed);
}

void ParticleSystem::EmitOne(const ParticleEmitParams* params, const EmitShared& shared) {
  if (particleCount() >= main.maxParticles) return;
  const float t = shared.t;
  // Turned by the shape's rotation (RotateVector's arithmetic, its sine and cosine worked out once).
  auto turn = [&shared](Vector2 v) {
    return Vector2{v.x * shared.shapeCos - v.y * shared.shapeSin, v.x * shared.shapeSin + v.y * shared.shapeCos};
  };
  Vector2 pos, dir{0, 1};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Circle: {
        float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
        float r = shape.radius * std::sqrt(Random::Range(inner * inner, 1.0f));
        float a = Random::Range(0.0f, shape.arc) * Deg2Rad;
        dir = {std::cos(a), std::sin(a)};
        pos = dir * r;
        break;
      }
      case ParticleSystemShapeType::Box:
        pos = {Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
        break;
      case ParticleSystemShapeType::Cone: {
        float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
        float u = Random::Range(inner, 1.0f) * (Random::value() < 0.5f ? -1.0f : 1.0f);
        pos = {u * shape.radius, 0};
        dir = RotateVector({0, 1}, -u * shape.angle);  // the base's edges fan out furthest
        break;
      }
      case ParticleSystemShapeType::Edge:
        pos = {Random::Range(-1.0f, 1.0f) * shape.radius, 0};
        break;
    }
    if (shape.randomDirectionAmount > 0)
      dir = Vector2::Lerp(dir, Random::onUnitCircle(), Mathf::Clamp01(shape.randomDirectionAmount))
                .normalized();
    pos = turn(pos * shape.scale) + shape.position;
    dir = turn(dir);
    if (dir.sqrMagnitude() < 1e-8f) dir = turn({0, 1});
  }
  Particle p;
  p.randomSeed = Random::value();
  float speed = main.startSpeed.Evaluate(t, Random::value());
  p.startLifetime = std::max(main.startLifetime.Evaluate(t, Random::value()), 0.0001f);
  p.startSize = main.startSize.Evaluate(t, Random::value());
  p.rotation = main.startRotation.Evaluate(t, Random::value());
  p.startColor = main.startColor.Evaluate(t, Random::value());
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    Vector2 offset = transform().TransformVector(pos);
    p.position = transform().position() + offset;
    p.velocity = transform().TransformDirection(dir) * speed;
    if (params && params->position)
      p.position = *params->position + (params->applyShapeToPosition ? offset : Vector2{});
  } else {
    p.position = pos;
    p.velocity = dir * speed;
    if (params && params->position)
      p.position = *params->position + (params->applyShapeToPosition ? pos : Vector2{});
  }
  if (params) {
    if (params->velocity) p.velocity = *params->velocity;
    if (params->startSize) p.startSize = *params->startSize;
    if (params->startColor) p.startColor = *params->startColor;
    if (params->startLifetime) p.startLifetime = std::max(*params->startLifetime, 0.0001f);
    if (params->rotation) p.rotation = *params->rotation;
  }
  p.remainingLifetime = p.startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::StepParticles(float dt) {
  if (particles_.empty()) return;
  auto& sys = scene().System<ParticleCollisionSystem>();
  Vector2 g = sys.gravity();
  bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
  if (local) g = transform().InverseTransformDirection(g);
  bool collide = collision.enabled && sys.world();
  passThrough_.clear();
  if (collide)
    for (const Ref<GameObject>& o : collision.passThrough)
      if (o) passThrough_.push_back(o.get());
  const ParticleMotion motion = MotionFor(g, dt);
  // The particles are moved where they lie; the living ones close up over the dead.
  Particle* const ps = particles_.data();
  const size_t count = particles_.size();
  size_t alive = 0;
  if (!collide) {
    // Nothing to hit: each particle moves straight to where its velocity takes it.
    for (size_t i = 0; i < count; ++i) {
      Particle& p = ps[i];
      if (!Advance(p, motion, dt)) continue;
      p.position = p.position + p.velocity * dt;
      if (alive != i) ps[alive] = p;
      ++alive;
    }
    particles_.resize(alive);
    return;
  }
  sweeps_.clear();
  for (size_t i = 0; i < count; ++i) {
    Particle& p = ps[i];
    if (!Advance(p, motion, dt)) continue;
    sweeps_.push_back({p.position + p.velocity * dt, {}, false});
    if (alive != i) ps[alive] = p;
    ++alive;
  }
  particles_.resize(alive);
  FindSweepsThatMayHit();
  size_t kept = 0;
  for (size_t i = 0; i < alive; ++i) {
    Particle& p = ps[i];
    const Sweep& sweep = sweeps_[i];
    if (!(sweep.mayHit && Collide(p, p.position, sweep.to))) p.position = sweep.to;
    if (p.remainingLifetime <= 0) continue;
    if (kept != i) ps[kept] = p;
    ++kept;
  }
  particles_.resize(kept);
}

// What is the same for every particle of one step: gravity's pull (a constant modifier gives
// one change of velocity for all), the drag and speed limit, and whether the turn follows a
// curve.
inline ParticleSystem::ParticleMotion ParticleSystem::MotionFor(Vector2 gravity, float dt) const {
  ParticleMotion m;
  m.gravity = gravity;
  m.constantGravity = main.gravityModifier.mode == MinMaxCurve::Mode::Constant;
  if (m.constantGravity) m.gravityStep = gravity * (main.gravityModifier.constantMax * dt);
  m.limit = limitVelocityOverLifetime.enabled;
  if (m.limit) {
    m.dragKeep = std::max(0.0f, 1.0f - limitVelocityOverLifetime.drag * dt);
    m.excessKeep = std::pow(1.0f - Mathf::Clamp01(limitVelocityOverLifetime.dampen), dt * 60.0f);
  }
  m.rotationCurve = rotationOverLifetime.enabled;
  m.needsAge = !m.constantGravity || m.rotationCurve;
  m.plain = m.constantGravity && !m.limit && !m.rotationCurve;
  return m;
}

// Ages one particle by `dt` and moves its velocity and rotation on; false once it has died.
// Most effects pull with a constant gravity and turn at a fixed rate: that case is two sums.
inline bool ParticleSystem::Advance(Particle& p, const ParticleMotion& m, float dt) const {
  p.remainingLifetime -= dt;
  if (p.remainingLifetime <= 0) return false;
  if (m.plain) {
    p.velocity += m.gravityStep;
    p.rotation += p.angularVelocity * dt;
    return true;
  }
  return AdvanceByCurves(p, m, dt);
}

bool ParticleSystem::AdvanceByCurves(Particle& p, const ParticleMotion& m, float dt) const {
  const float age = m.needsAge ? p.normalizedAge() : 0.0f;
  if (m.constantGravity)
    p.velocity += m.gravityStep;
  else
    p.velocity += m.gravity * (main.gravityModifier.Evaluate(age, p.randomSeed) * dt);
  if (m.limit) {
    p.velocity *= m.dragKeep;
    float speed = p.velocity.magnitude(), limit = limitVelocityOverLifetime.limit;
    if (speed > limit) p.velocity = p.velocity * ((limit + (speed - limit) * m.excessKeep) / speed);
  }
  p.rotation +=
      (m.rotationCurve ? rotationOverLifetime.angularVelocity.Evaluate(age, p.randomSeed) : p.angularVelocity) *
      dt;
  return true;
}

// Most particles fly through open air: the colliders of the whole world are gathered once per
// frame and step, and only the sweeps whose box meets one of those near this effect are cast.
void ParticleSystem::FindSweepsThatMayHit() {
  const size_t count = sweeps_.size();
  if (count == 0) return;
  Bounds2D area{};
  const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
  for (size_t i = 0; i < count; ++i) {
    const Particle& p = particles_[i];
    Sweep& sweep = sweeps_[i];
    const float radius = std::max(CurrentSize(p) * 0.5f * collision.radiusScale, 0.01f);
    const Vector2 wf = local ? ToWorld(p.position) : p.position;
    const Vector2 wt = local ? ToWorld(sweep.to) : sweep.to;
    sweep.box = Bounds2D{Vector2::Min(wf, wt), Vector2::Max(wf, wt)}.Expanded(radius + kSweepMargin);
    if (i == 0)
      area = sweep.box;
    else
      area.Encapsulate(sweep.box.min), area.Encapsulate(sweep.box.max);
  }
  // The boxes near the effect first (every sweep lies inside its area), then each sweep
  // against those.
  const std::span<const Bounds2D> boxes =
      scene().System<ParticleCollisionSystem>().ColliderBoxesNow(collision.collidesWith);
  if (count == 1) {
    // One sweep is its own area.
    for (const Bounds2D& c : boxes)
      if (c.Overlaps(area)) {
        sweeps_[0].mayHit = true;
        break;
      }
    return;
  }
  colliderBoxes_.clear();
  for (const Bounds2D& c : boxes)
    if (c.Overlaps(area)) colliderBoxes_.push_back(c);
  if (colliderBoxes_.empty()) return;
  for (Sweep& sweep : sweeps_)
    for (const Bounds2D& c : colliderBoxes_)
      if (c.Overlaps(sweep.box)) {
        sweep.mayHit = true;
        break;
      }
}

bool ParticleSystem::Collide(Particle& p, Vector2 from, Vector2 to) {
  bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
  Vector2 wf = ToWorld(from), wt = ToWorld(to);
  float radius = std::max(CurrentSize(p) * 0.5f * collision.radiusScale, 0.01f);
  ParticleCollisionHit hit;
  if (!scene().System<ParticleCollisionSystem>().world()->CircleCast(wf, wt, radius, collision.collidesWith,
                                                                     hit, passThrough_))
    return false;
  Vector2 n = hit.normal.normalized();
  if (n.sqrMagnitude() < 0.5f) n = (wf - wt).normalized();
  Vector2 v = local ? transform().TransformDirection(p.velocity) : p.velocity;
  Vector2 vn = n * Vector2::Dot(v, n), vt = v - vn;
  Vector2 out = vt * (1.0f - Mathf::Clamp01(collision.dampen)) - vn * std::max(collision.bounce, 0.0f);
  Vector2 at = wf + (wt - wf) * Mathf::Clamp01(hit.fraction) + n * 0.01f;
  events_.push_back({hit.point, n, v, hit.collider, hit.object});
  p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
  if (out.magnitude() < collision.minKillSpeed) p.remainingLifetime = 0;
  p.position = local ? transform().InverseTransformPoint(at) : at;
  p.velocity = local ? transform().InverseTransformDirection(out) : out;
  return true;
}

void ParticleSystem::DeliverCollisions() {
  if (events_.empty() || !collision.sendCollisionMessages) return;
  // The lists are taken from the effect and handed back after, so their room is kept from step
  // to step; a handler that steps this effect again finds them taken and makes its own.
  std::vector<Ref<GameObject>> others = std::move(deliveryOthers_);
  std::vector<Ref<Component>> snapshot = std::move(deliverySnapshot_);
  others.clear();
  for (const auto& e : events_)
    if (e.other && std::find(others.begin(), others.end(), e.other) == others.end())
      others.push_back(e.other);
  Ref<ParticleSystem> self(this);
  Ref<GameObject> selfObj(&gameObject());
  for (auto& other : others) {
    if (!self || !other) return;
    // Handlers may add, remove or destroy components: walk a snapshot through Refs.
    snapshot.clear();
    for (auto& c : gameObject().components()) snapshot.emplace_back(c.get());
    for (auto& c : snapshot)
      if (c && other && c->isActiveAndEnabled()) c->OnParticleCollision(*other);
    if (!other || !selfObj) continue;
    snapshot.clear();
    for (auto& c : other->components()) snapshot.emplace_back(c.get());
    for (auto& c : snapshot)
      if (c && selfObj && c->isActiveAndEnabled()) c->OnParticleCollision(*selfObj);
  }
  if (!self) return;
  others.clear();
  snapshot.clear();
  deliveryOthers_ = std::move(others);
  deliverySnapshot_ = std::move(snapshot);
}

}  // namespace engine
