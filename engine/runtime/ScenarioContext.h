#pragma once
#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/runtime/Registry.h"

namespace engine {

class Scene;

/// What a scenario gets: its scene, its options, frame stepping (drawn when there is a window
/// or a screenshot is due) and a line printer.
class ScenarioContext {
 public:
  virtual ~ScenarioContext() = default;
  virtual Scene& scene() = 0;
  const LaunchOptions& options() const { return options_; }
  /// True when the option is present and truthy (a flag like --lose).
  bool Flag(const std::string& key) const;

  /// Prints one JSON object as a line on stdout.
  virtual void Emit(const Json& line);
  /// Runs frames of the frame loop (1/60 s of real time each headless).
  virtual void Step(int frames = 1) = 0;
  /// Runs frames until `realSeconds` of real time have passed.
  void RunFor(float realSeconds);
  /// Runs frames until pred holds or `maxRealSeconds` pass; true when pred held.
  bool RunUntil(const std::function<bool()>& pred, float maxRealSeconds);
  /// Real seconds per frame.
  virtual float frameSeconds() const { return 1.0f / 60.0f; }
  /// `--seconds` when given, else the fallback.
  float SecondsOr(float fallback) const;

 protected:
  LaunchOptions options_ = Json::object();
};

}  // namespace engine
