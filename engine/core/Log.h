#pragma once
#include <string>
#include <vector>

namespace engine {

/// The debug log. Lines go to the log file when one is set and to every live `Log::Capture`
/// (tests read them there); warnings and errors also go to stderr (unless quiet), and the
/// debug chatter of `Info` only when verbose.
class Log {
 public:
  enum class Level { Info, Warn, Error };

  static void Info(const std::string& line);
  static void Warn(const std::string& line);
  static void Error(const std::string& line);
  static void Write(Level level, const std::string& line);
  /// A line for the person at the terminal (what a command did): logged as Info, and shown on
  /// stderr unless quiet even when not verbose.
  static void Say(const std::string& line);

  /// Write lines to this file as well (empty: none). The file of the previous run becomes
  /// path.1, and so on back to path.kKeptRuns; older ones are removed.
  static void SetFile(const std::string& path);
  static constexpr int kKeptRuns = 5;
  /// Stop echoing to stderr (headless scenarios keep stdout/stderr for their own output).
  static void SetQuiet(bool quiet);
  /// Echo Info lines to stderr too (off by default: they go to the log file).
  static void SetVerbose(bool verbose);

  /// Collects every line written while it lives. Nested captures all receive the lines.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    /// True when some captured line contains `text`.
    bool Contains(const std::string& text) const;
    void Clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<std::string> lines_;
  };

 private:
  static void Emit(const std::string& text, bool toTerminal);
};

}  // namespace engine
