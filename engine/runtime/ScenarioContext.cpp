/*
 * Gives scenarios checked access to their options, line output, and timed runs built on Step and
 * frameSeconds.
 */
#include "engine/runtime/ScenarioContext.h"

#include <cstdio>

namespace engine {

bool ScenarioContext::Flag(const std::string& key) const {
  if (!options_.is_object() || !options_.contains(key)) return false;
  const Json& v = options_[key];
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  // Strings, arrays and objects count as set whatever they hold, even the string "false".
  return !v.is_null();
}

void ScenarioContext::Emit(const Json& line) {
  std::string s = line.dump();
  std::fprintf(stdout, "%s\n", s.c_str());
  std::fflush(stdout);
}

void ScenarioContext::RunFor(float realSeconds) {
  // Rounds to the nearest frame: 0.5 s at 1/60 s per frame gives 30.
  int frames = static_cast<int>(realSeconds / frameSeconds() + 0.5f);
  Step(frames);
}

bool ScenarioContext::RunUntil(const std::function<bool()>& pred, float maxRealSeconds) {
  float t = 0;
  while (t < maxRealSeconds) {
    if (pred()) return true;
    Step(1);
    t += frameSeconds();
  }
  // The last step may have met the condition, so it is tested once more.
  return pred();
}

float ScenarioContext::SecondsOr(float fallback) const {
  if (options_.is_object() && options_.contains("seconds") && options_["seconds"].is_number())
    return options_["seconds"].get<float>();
  return fallback;
}

}  // namespace engine
