#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game {

/// The scale a template's root is built with, learnt by building it once and kept while the
/// scene's templates stay as they were (a template added, replaced or given new values is built
/// again). A blood burst is made on every bleeding hit and needs its decal's base size; building
/// and discarding a decal for each burst only to read that was most of the burst's start.
class TemplateScales : public engine::SceneSystem {
 public:
  explicit TemplateScales(engine::Scene& scene) : scene_(scene) {}
  /// The root's local scale as built, or null when the template does not build.
  const engine::Vector2* ScaleOf(const std::string& templateName);

 private:
  struct Known {
    uint64_t revision = 0;
    bool built = false;
    engine::Vector2 scale = engine::Vector2::one();
  };
  engine::Scene& scene_;
  std::unordered_map<std::string, Known> known_;
};

}  // namespace game
