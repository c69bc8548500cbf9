/*
 * Numbers and writes the scene pictures; an empty `folder_` is the off switch that both the
 * constructor and the call operator test.
 */
#include "game/scenarios/ScenarioShots.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/ScenarioContext.h"

namespace game {

ScenarioShots::ScenarioShots(engine::ScenarioContext& ctx)
    : ctx_(ctx), folder_(ctx.options().value("shots", std::string())) {
  if (folder_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // A folder that cannot be made is logged and turns pictures off, so the scenario itself still
  // runs.
  if (ec) {
    engine::Log::Error("shots: cannot make the folder " + folder_ + ": " + ec.message());
    folder_.clear();
  }
}

void ScenarioShots::operator()(const std::string& name) {
  if (folder_.empty()) return;
  char number[16];
  // Counts through the shared pointer, so copies continue one series: 00, 01, 02.
  std::snprintf(number, sizeof number, "%02d", (*count_)++);
  const std::string path = folder_ + "/" + number + "-" + name + ".png";
  engine::Screenshot::RenderSceneToPng(ctx_.scene(), ctx_.options().value("width", 1280),
                                       ctx_.options().value("height", 720), path);
}

}  // namespace game
