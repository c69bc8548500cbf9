/*
 * Tests where log lines go and how log files are rotated. The first test compares captured stderr
 * with the file while verbosity changes; the second sets the same path again for each run and
 * reads back the numbered older files. The logger's settings are static, so they carry over from
 * one step to the next.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Chatter stays off the terminal unless asked for; warnings, errors and lines for the person at
// the terminal are always there; the log file keeps everything.
TEST(Log, InfoReachesStderrOnlyWhenVerboseButTheFileKeepsEveryLine) {
  const std::string path = (std::filesystem::temp_directory_path() / "silkstrike-log-test.log").string();
  std::filesystem::remove(path);
  Log::SetFile(path);
  Log::SetQuiet(false);
  struct Case {
    bool verbose;
    bool infoShown;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    Log::SetVerbose(c.verbose);
    ::testing::internal::CaptureStderr();
    Log::Info("chatter");
    Log::Warn("careful");
    Log::Say("written");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("chatter") != std::string::npos, c.infoShown) << c.verbose;
    EXPECT_NE(err.find("[warn] careful"), std::string::npos);
    EXPECT_NE(err.find("written"), std::string::npos);
  }
  Log::SetVerbose(false);
  Log::SetFile("");
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  // Three lines in each of the two passes, whatever the terminal showed.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
  EXPECT_NE(text.find("chatter\n[warn] careful\nwritten\nchatter"), std::string::npos);
  std::filesystem::remove(path);
}

// A file that cannot be opened reads as empty, so a missing older run fails the comparison instead
// of throwing.
std::string Text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Log, EachRunStartsAFreshFileAndKeepsTheLastFewRuns) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "silkstrike-log-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
  // string.
  const fs::path dir = mkdtemp(pattern.data());
  const std::string path = (dir / "silkstrike.log").string();
  // More runs than are kept, so the oldest have to drop out.
  const int runs = Log::kKeptRuns + 3;
  for (int run = 1; run <= runs; ++run) {
    Log::SetFile(path);
    Log::Warn("run " + std::to_string(run));
  }
  Log::SetFile("");

  EXPECT_EQ(Text(path), "[warn] run " + std::to_string(runs) + "\n");
  // A higher suffix is an older run. If 5 were kept, 8 runs would leave run 8 in the plain file,
  // run 7 in .1 and run 3 in .5, with no .6.
  for (int back = 1; back <= Log::kKeptRuns; ++back)
    EXPECT_EQ(Text(path + "." + std::to_string(back)), "[warn] run " + std::to_string(runs - back) + "\n");
  EXPECT_FALSE(fs::exists(path + "." + std::to_string(Log::kKeptRuns + 1)));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
