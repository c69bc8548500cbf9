#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace game {

/// The fighter's animation state machine. It keeps float, bool and trigger parameters by hashed
/// name and, every physics step, poses the skeleton's target nodes (hip and knee of each leg)
/// for the state the parameters select: idle, walk (a cycle that runs faster with
/// "Movement_Speed" and backward for a negative "Movement"), airborne tuck, hanging on the web,
/// and a short jump kick after the "Jump" trigger. The limb motors make the physical legs copy
/// the target nodes.
class SpiderAnimator : public engine::Component {
 public:
  enum class State { Idle, Walk, Air, Hanging, Jump };

  /// One leg of the skeleton. Angles are worked out for a right-side leg of an upright body
  /// (world degrees, 0 along +x) and mirrored for the left side.
  struct Leg {
    engine::Ref<engine::GameObject> hip;   ///< target node of the hip hinge
    engine::Ref<engine::GameObject> knee;  ///< target node of the knee hinge
    float side = 1.0f;                     ///< +1 right, -1 left
    float phase = 0.0f;                    ///< walk-cycle offset, radians
  };

  /// A pose of a right-side leg: thigh and shin directions in upright world degrees.
  struct LegPose {
    float thigh = 35.0f;
    float shin = -70.0f;
  };

  /// Tuning of the poses (from the fighter's content values).
  struct Tuning {
    LegPose idle{35, -70};
    LegPose air{70, -20};
    LegPose hanging{-10, -85};
    LegPose jump{0, -80};
    /// Walk cycle: swing of the whole leg and knee lift, degrees; cycle rate at full speed, rad/s.
    float walkSwing = 14.0f;
    float walkLift = 18.0f;
    float walkRate = 14.0f;
    /// Idle breathing, degrees and rad/s.
    float breathe = 3.0f;
    float breatheRate = 2.5f;
    /// How long the jump kick is held, seconds.
    float jumpPoseTime = 0.22f;
    /// Fraction of the way to the pose covered per physics step (0..1).
    float blend = 0.35f;
  };

  std::vector<Leg> legs;
  Tuning tuning;

  /// Stable hash of a parameter name (computed once by callers and kept).
  static int StringToHash(const std::string& name);

  void SetFloat(int id, float value);
  void SetBool(int id, bool value);
  void SetTrigger(int id);
  void ResetTrigger(int id);
  float GetFloat(int id) const;
  bool GetBool(int id) const;
  /// True while a trigger is set and not yet consumed.
  bool IsTriggerSet(int id) const;

  State state() const { return state_; }
  static const char* StateName(State s);

  /// Reads pose tuning from a JSON object (absent fields keep their defaults).
  static Tuning ReadTuning(const engine::JsonReader& r);

  void FixedUpdate() override;

 private:
  /// Target thigh and shin directions of a right-side leg for the current state.
  LegPose PoseFor(const Leg& leg) const;
  void ApplyLeg(Leg& leg, LegPose pose);

  /// Parameters by hashed name. A fighter sets a handful, every step: a short list searched
  /// in place is one small block of memory, where a hash map is a node per entry.
  template <class T>
  class Params {
   public:
    void Set(int id, T value) {
      for (auto& e : entries_)
        if (e.id == id) {
          e.value = value;
          return;
        }
      entries_.push_back({id, value});
    }
    /// The value set last for `id`, or T{} when none was.
    T Get(int id) const {
      for (const auto& e : entries_)
        if (e.id == id) return e.value;
      return T{};
    }

   private:
    struct Entry {
      int id;
      T value;
    };
    std::vector<Entry> entries_;
  };
  Params<float> floats_;
  Params<bool> bools_;
  Params<bool> triggers_;
  State state_ = State::Idle;
  float walkPhase_ = 0.0f;
  float clock_ = 0.0f;
  float jumpUntil_ = -1.0f;
};

}  // namespace game
