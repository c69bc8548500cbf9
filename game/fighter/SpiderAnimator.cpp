#include "game/fighter/SpiderAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// Names as the fighter controller writes them.
const int kMovement = SpiderAnimator::StringToHash("Movement");
const int kMovementSpeed = SpiderAnimator::StringToHash("Movement_Speed");
const int kGrounded = SpiderAnimator::StringToHash("Grounded");
const int kHanging = SpiderAnimator::StringToHash("Hanging");
const int kJump = SpiderAnimator::StringToHash("Jump");
constexpr float kTwoPi = 6.28318530718f;

SpiderAnimator::LegPose ReadPose(const engine::JsonReader& r, const std::string& field,
                                 SpiderAnimator::LegPose d) {
  if (!r.Has(field)) return d;
  engine::JsonReader p = r.Object(field);
  return {p.Float("thigh", d.thigh), p.Float("shin", d.shin)};
}
}  // namespace

int SpiderAnimator::StringToHash(const std::string& name) {
  // FNV-1a: stable across runs and platforms.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void SpiderAnimator::SetFloat(int id, float value) { floats_.Set(id, value); }
void SpiderAnimator::SetBool(int id, bool value) { bools_.Set(id, value); }
void SpiderAnimator::SetTrigger(int id) { triggers_.Set(id, true); }
void SpiderAnimator::ResetTrigger(int id) { triggers_.Set(id, false); }
float SpiderAnimator::GetFloat(int id) const { return floats_.Get(id); }
bool SpiderAnimator::GetBool(int id) const { return bools_.Get(id); }
bool SpiderAnimator::IsTriggerSet(int id) const { return triggers_.Get(id); }

const char* SpiderAnimator::StateName(State s) {
  switch (s) {
    case State::Idle:
      return "idle";
    case State::Walk:
      return "walk";
    case State::Air:
      return "air";
    case State::Hanging:
      return "hanging";
    case State::Jump:
      return "jump";
  }
  return "?";
}

SpiderAnimator::Tuning SpiderAnimator::ReadTuning(const engine::JsonReader& r) {
  Tuning t;
  t.idle = ReadPose(r, "idle", t.idle);
  t.air = ReadPose(r, "air", t.air);
  t.hanging = ReadPose(r, "hanging", t.hanging);
  t.jump = ReadPose(r, "jump", t.jump);
  t.walkSwing = r.Float("walkSwing", t.walkSwing);
  t.walkLift = r.Float("walkLift", t.walkLift);
  t.walkRate = r.Float("walkRate", t.walkRate);
  t.breathe = r.Float("breathe", t.breathe);
  t.breatheRate = r.Float("breatheRate", t.breatheRate);
  t.jumpPoseTime = r.Float("jumpPoseTime", t.jumpPoseTime);
  t.blend = engine::Mathf::Clamp01(r.Float("blend", t.blend));
  return t;
}

void SpiderAnimator::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  const float now = engine::Time::time();
  clock_ += dt;
  // A trigger is consumed by the transition it causes.
  if (IsTriggerSet(kJump)) {
    ResetTrigger(kJump);
    jumpUntil_ = now + tuning.jumpPoseTime;
  }
  const float speed = std::fabs(GetFloat(kMovementSpeed));
  if (now < jumpUntil_)
    state_ = State::Jump;
  else if (GetBool(kHanging))
    state_ = State::Hanging;
  else if (!GetBool(kGrounded))
    state_ = State::Air;
  else if (speed > 0.05f)
    state_ = State::Walk;
  else
    state_ = State::Idle;

  if (state_ == State::Walk) {
    const float dir = GetFloat(kMovement) < 0 ? -1.0f : 1.0f;
    walkPhase_ = std::fmod(walkPhase_ + dir * tuning.walkRate * std::min(speed, 1.5f) * dt, kTwoPi);
  }
  for (Leg& leg : legs) ApplyLeg(leg, PoseFor(leg));
}

SpiderAnimator::LegPose SpiderAnimator::PoseFor(const Leg& leg) const {
  switch (state_) {
    case State::Jump:
      return tuning.jump;
    case State::Hanging:
      return tuning.hanging;
    case State::Air:
      return tuning.air;
    case State::Idle: {
      float b = tuning.breathe * std::sin(clock_ * tuning.breatheRate + leg.phase);
      return {tuning.idle.thigh + b, tuning.idle.shin - b};
    }
    case State::Walk: {
      const float phi = walkPhase_ + leg.phase;
      // The foot swings along the ground with sin and is lifted while it travels forward
      // (cos > 0 for either walking direction, since the phase runs backward to the left).
      const float swing = tuning.walkSwing * std::sin(phi) * leg.side;
      const float lift = tuning.walkLift * std::max(0.0f, std::cos(phi));
      return {tuning.idle.thigh + swing + lift, tuning.idle.shin + swing + lift * 0.5f};
    }
  }
  return tuning.idle;
}

void SpiderAnimator::ApplyLeg(Leg& leg, LegPose pose) {
  // Mirror a right-side direction for the left side.
  float thigh = leg.side >= 0 ? pose.thigh : 180.0f - pose.thigh;
  float shin = leg.side >= 0 ? pose.shin : 180.0f - pose.shin;
  // The body's up axis is its local +x, so an upright body is turned 90 degrees: a direction
  // in upright world degrees is that minus 90 in the body's frame. The knee is relative to the
  // thigh.
  const float hipLocal = thigh - 90.0f;
  const float kneeLocal = engine::Mathf::DeltaAngle(thigh, shin);
  const float k = tuning.blend;
  if (leg.hip) {
    auto& t = leg.hip->transform();
    t.SetLocalRotation(engine::Mathf::LerpAngle(t.localRotation(), hipLocal, k));
  }
  if (leg.knee) {
    auto& t = leg.knee->transform();
    t.SetLocalRotation(engine::Mathf::LerpAngle(t.localRotation(), kneeLocal, k));
  }
}

}  // namespace game
