#pragma once
#include <memory>
#include <string>

namespace engine {
class ScenarioContext;
}

namespace game {

/// Pictures of a headless scenario's moments: with the option "shots" (a folder) every call
/// writes "<nn>-<name>.png" there at the scenario's width and height; without it calls do nothing.
/// The numbers are zero-padded and shared by copies (a copy handed on as a callback keeps
/// counting), so the files sort in the order they were taken.
class ScenarioShots {
 public:
  explicit ScenarioShots(engine::ScenarioContext& ctx);
  void operator()(const std::string& name);
  bool enabled() const { return !folder_.empty(); }

 private:
  engine::ScenarioContext& ctx_;
  std::string folder_;
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace game
