#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What a windowed run's frames cost the main thread: the work of each frame (events, logic,
/// drawing and presenting, everything but the frame limiter's wait) and the time from one
/// frame to the next. The runner fills it when asked to (`--frame-stats`), with the frames
/// that ran at the game's own rate (not the restful rate of a still screen), and prints
/// Summary() at the end, so the game's speed in play can be checked on a given machine.
class FrameWorkStats {
 public:
  /// One frame: its work and the time since the previous frame ended (seconds).
  void Add(double workSeconds, double frameSeconds);
  int64_t frames() const { return static_cast<int64_t>(work_.size()); }
  /// Frames per second over the frames added (0 without any).
  double framesPerSecond() const;
  /// The p-quantile of the frame work in milliseconds (p in 0..1; 0 without frames).
  double WorkMs(double p) const;
  /// One line: frames, frame rate, and the median, p99 and largest frame work.
  std::string Summary() const;

 private:
  std::vector<double> work_;
  double seconds_ = 0;
};

}  // namespace engine
