#pragma once
#include <string>

namespace engine {
class ScenarioContext;
}

namespace game {

/// Pictures of a headless scenario's moments: with the option "shots" (a folder) every call
/// writes "<n>-<name>.png" there at the scenario's width and height; without it calls do nothing.
class ScenarioShots {
 public:
  explicit ScenarioShots(engine::ScenarioContext& ctx);
  void operator()(const std::string& name);
  bool enabled() const { return !folder_.empty(); }

 private:
  engine::ScenarioContext& ctx_;
  std::string folder_;
  int count_ = 0;
};

}  // namespace game
