#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Log, EachRunStartsAFreshFileAndKeepsTheLastFewRuns) {
  std::string pattern = (fs::temp_directory_path() / "silkstrike-log-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  const std::string path = (dir / "silkstrike.log").string();
  const int runs = engine::Log::kKeptRuns + 3;
  for (int run = 1; run <= runs; ++run) {
    engine::Log::SetFile(path);
    engine::Log::Info("run " + std::to_string(run));
  }
  engine::Log::SetFile("");

  EXPECT_EQ(Text(path), "run " + std::to_string(runs) + "\n");
  for (int back = 1; back <= engine::Log::kKeptRuns; ++back)
    EXPECT_EQ(Text(path + "." + std::to_string(back)), "run " + std::to_string(runs - back) + "\n");
  EXPECT_FALSE(fs::exists(path + "." + std::to_string(engine::Log::kKeptRuns + 1)));
  fs::remove_all(dir);
}

}  // namespace
