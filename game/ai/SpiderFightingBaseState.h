#pragma once

namespace game {

class SpiderAI;
class SpiderController;
class SpiderMoveHelper;

/// The base of the brain's states. The brain makes one instance of each, ties it to itself and
/// calls `EnterState` / `ExitState` on a switch and `UpdateState` every physics step.
class SpiderFightingBaseState {
 public:
  virtual ~SpiderFightingBaseState() = default;

  /// The owning brain.
  SpiderAI* ai = nullptr;

  /// Scales the state's ranges, cooldowns and chances; `amount` is the AI level / 100 in [0, 1].
  virtual void SetAILevel(float amount) { (void)amount; }
  virtual void EnterState() {}
  virtual void ExitState() {}
  virtual void UpdateState() {}
  /// The state's name, for debugging and the scenarios.
  virtual const char* Name() const = 0;

 protected:
  SpiderController* _spiderController() const;
  SpiderMoveHelper* _spiderMoveHelper() const;
};

}  // namespace game
