/*
 * Sends each log line to the live captures, to stderr and to the log file. The public calls all
 * end in Emit, which reads the shared quiet and verbose state, capture list and file stream;
 * nothing here takes a lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {
// Holds pointers without owning them; each Capture adds and removes itself.
std::vector<Log::Capture*>& Captures() {
  static std::vector<Log::Capture*> c;
  return c;
}
bool gQuiet = false;
bool gVerbose = false;
std::ofstream& LogFile() {
  static std::ofstream f;
  return f;
}
const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warn:
      return "[warn] ";
    case Log::Level::Error:
      return "[error] ";
    default:
      return "";
  }
}
}  // namespace

void Log::Info(const std::string& line) { Write(Level::Info, line); }
void Log::Warn(const std::string& line) { Write(Level::Warn, line); }
void Log::Error(const std::string& line) { Write(Level::Error, line); }

void Log::Emit(const std::string& text, bool toTerminal) {
  for (Capture* c : Captures()) c->lines_.push_back(text);
  // Quiet wins over verbose, but captures and the file still get the line.
  if (toTerminal && !gQuiet) std::fprintf(stderr, "%s\n", text.c_str());
  // Flushed per line, so the last lines before a crash reach the file.
  if (LogFile().is_open()) LogFile() << text << '\n' << std::flush;
}

void Log::Write(Level level, const std::string& line) {
  Emit(std::string(Prefix(level)) + line, level != Level::Info || gVerbose);
}

void Log::Say(const std::string& line) { Emit(line, true); }

void Log::SetFile(const std::string& path) {
  if (LogFile().is_open()) LogFile().close();
  if (path.empty()) return;
  // Each run starts a fresh file; the last runs before it stay as path.1 (newest) .. path.N.
  std::error_code ec;
  std::filesystem::remove(path + "." + std::to_string(kKeptRuns), ec);
  // Goes from oldest to newest so no rename overwrites a run still to be moved: .4 becomes .5,
  // then .3 becomes .4. Missing files just set `ec`, which is ignored.
  for (int i = kKeptRuns - 1; i >= 1; --i)
    std::filesystem::rename(path + "." + std::to_string(i), path + "." + std::to_string(i + 1), ec);
  std::filesystem::rename(path, path + ".1", ec);
  LogFile().open(path, std::ios::trunc);
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }
void Log::SetVerbose(bool verbose) { gVerbose = verbose; }

Log::Capture::Capture() { Captures().push_back(this); }
Log::Capture::~Capture() { std::erase(Captures(), this); }

bool Log::Capture::Contains(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
