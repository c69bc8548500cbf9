/*
 * Keeps scenes and scenarios in two separate process-wide maps, so one name can be used in both.
 * Registering a name again replaces its earlier entry.
 */
#include "engine/runtime/Registry.h"

namespace engine {
namespace {
// Built on first use, so a registration made while another source file's statics are being
// initialised still finds a constructed map.
std::map<std::string, SceneBuilder>& Scenes() {
  static std::map<std::string, SceneBuilder> m;
  return m;
}
std::map<std::string, ScenarioFn>& Scenarios() {
  static std::map<std::string, ScenarioFn> m;
  return m;
}
}  // namespace

void Registry::RegisterScene(const std::string& name, SceneBuilder builder) { Scenes()[name] = std::move(builder); }
void Registry::RegisterScenario(const std::string& name, ScenarioFn fn) { Scenarios()[name] = std::move(fn); }

// The pointer leads into the map: adding other names leaves it valid, while registering the same
// name again changes the function it points to.
const SceneBuilder* Registry::FindScene(const std::string& name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : &it->second;
}

const ScenarioFn* Registry::FindScenario(const std::string& name) {
  auto it = Scenarios().find(name);
  return it == Scenarios().end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::SceneNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : Scenes()) out.push_back(k);
  return out;
}

std::vector<std::string> Registry::ScenarioNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : Scenarios()) out.push_back(k);
  return out;
}

}  // namespace engine
