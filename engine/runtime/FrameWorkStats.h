#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What a windowed run's frames cost the main thread: the work of each frame (events, logic,
/// drawing and presenting, everything but the frame limiter's wait) and how many frames a
/// second were shown. The runner fills it when asked to (`--frame-stats`) and prints Summary()
/// at the end, so the game's own speed can be checked on a given machine.
class FrameWorkStats {
 public:
  /// One frame: its work (seconds) and the moment it ended (performance counter ticks).
  void Add(double workSeconds, uint64_t endTicks, uint64_t ticksPerSecond);
  int64_t frames() const { return static_cast<int64_t>(work_.size()); }
  /// Frames shown per second over the run (0 with fewer than two frames).
  double framesPerSecond() const;
  /// The p-quantile of the frame work in milliseconds (p in 0..1; 0 without frames).
  double WorkMs(double p) const;
  /// One line: frames, frame rate, and the median, p99 and largest frame work.
  std::string Summary() const;

 private:
  std::vector<double> work_;
  uint64_t firstTicks_ = 0;
  uint64_t lastTicks_ = 0;
  uint64_t ticksPerSecond_ = 1;
};

}  // namespace engine
