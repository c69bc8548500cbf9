#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Scene;
class ScenarioContext;

/// Options given on the command line to a scene or scenario (e.g. {"map": 3, "lose": true}).
using LaunchOptions = Json;

/// Fills a fresh scene with what `--scene NAME` shows (camera, objects, screens).
using SceneBuilder = std::function<void(Scene& scene, const LaunchOptions& options)>;

/// A headless scenario: drives its scene through the context, prints JSON lines with
/// `ctx.Emit`, and returns the summary object (printed last as {"scenario": NAME, "summary": ...}).
using ScenarioFn = std::function<Json(ScenarioContext& ctx)>;

/// Named scenes and scenarios. The game registers its own at start-up.
class Registry {
 public:
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static void RegisterScenario(const std::string& name, ScenarioFn fn);
  static const SceneBuilder* FindScene(const std::string& name);
  static const ScenarioFn* FindScenario(const std::string& name);
  static std::vector<std::string> SceneNames();
  static std::vector<std::string> ScenarioNames();
};

}  // namespace engine
