/*
 * Lets a scenario advance a Runner by whole frames; the Runner is held by reference and must
 * outlive this object.
 */
#pragma once
#include "engine/runtime/Runner.h"
#include "engine/runtime/ScenarioContext.h"

namespace engine {

/// A scenario driven by the real frame loop.
class RunnerScenarioContext : public ScenarioContext {
 public:
  RunnerScenarioContext(Runner& runner, LaunchOptions options) : runner_(runner) { options_ = std::move(options); }
  Scene& scene() override { return runner_.scene(); }
  // Frame's result is ignored, so frame and time limits do not shorten a step.
  void Step(int frames = 1) override {
    for (int i = 0; i < frames; ++i) runner_.Frame();
  }
  float frameSeconds() const override { return runner_.options().headlessFrameSeconds; }

 private:
  Runner& runner_;
};

}  // namespace engine
