#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "game/match/MatchPhase.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GameController;
class SpiderController;

/// Plays the gameplay scene as a player would, for the headless scenario and the tests: taps
/// buttons through the real input path, waits for match phases, spawns and kills fighters.
/// `step` runs frames of the frame loop (a scenario's ctx.Step, or ticks of a test scene).
class MatchDriver {
 public:
  MatchDriver(engine::Scene& scene, std::function<void(int)> step);
  ~MatchDriver();

  engine::Scene& scene() { return scene_; }
  GameController& game();

  /// Taps the widget on `button` (a finger down and up at its centre) and runs one frame.
  /// False when there is nothing to tap.
  bool Tap(engine::GameObject* button);
  /// Taps the named object below the named screen ("MenuUI", "Play").
  bool Tap(const std::string& screen, const std::string& path);
  /// Runs frames until the match reaches `phase`; false after `maxRealSeconds`.
  bool WaitFor(MatchPhase phase, float maxRealSeconds);
  /// Runs frames until pred holds; false after `maxRealSeconds`.
  bool WaitUntil(const std::function<bool()>& pred, float maxRealSeconds);
  /// Runs frames for `realSeconds` of real time.
  void Run(float realSeconds);
  /// From the menu to the fight: taps Play, waits through the overview, taps Fight on the
  /// weapon choice and waits out the countdown. `moment` is called at each of "menu",
  /// "overview", "weapon-choice" and "countdown" (for pictures). False with `error` set when a
  /// step does not come.
  bool PlayToFight(const std::function<void(const std::string&)>& moment, std::string* error);
  /// When the daily reward greets the start of the scene, takes it (the plain claim) and
  /// closes its message, as a player on the way to the menu would. False when none was shown.
  bool TakeDailyReward();
  /// Deals lethal damage to `victim` from `attacker` (none: a death nobody caused).
  static void Kill(SpiderController* victim, SpiderController* attacker);

  /// Phases seen so far, each with the game and real time it was reached at.
  struct PhaseStamp {
    MatchPhase phase;
    float gameTime;
    float realTime;
  };
  const std::vector<PhaseStamp>& phases() const { return phases_; }
  /// Called with every phase as it is reached.
  std::function<void(const PhaseStamp&)> onPhase;

 private:
  engine::Scene& scene_;
  std::function<void(int)> step_;
  std::vector<PhaseStamp> phases_;
  struct Hook;
  std::unique_ptr<Hook> hook_;
};

}  // namespace game
