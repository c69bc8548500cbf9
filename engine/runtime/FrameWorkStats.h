#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Where one frame's main-thread time went, in seconds.
struct FramePhases {
  double events = 0;    ///< platform events pumped into the input system
  double logic = 0;     ///< the scene's frame: fixed steps, updates, scene loads
  double world = 0;     ///< drawing the world
  double overlays = 0;  ///< drawing the overlay passes (the UI)
  double present = 0;   ///< showing the drawn frame in the window
};

/// What a windowed run's frames cost the main thread: the work of each frame (events, logic,
/// drawing and presenting, everything but the frame limiter's wait) and the time from one
/// frame to the next. The runner fills it when asked to (`--frame-stats`), with the frames
/// that ran at the game's own rate (not the restful rate of a still screen), and prints
/// Summary() at the end, so the game's speed in play can be checked on a given machine.
class FrameWorkStats {
 public:
  /// One frame: its work and the time since the previous frame ended (seconds), and where
  /// the work went.
  void Add(double workSeconds, double frameSeconds, const FramePhases& phases = {});
  int64_t frames() const { return static_cast<int64_t>(work_.size()); }
  /// Frames per second over the frames added (0 without any).
  double framesPerSecond() const;
  /// The p-quantile of the frame work in milliseconds (p in 0..1; 0 without frames).
  double WorkMs(double p) const;
  /// Adds one frame's time per kind of drawer (Renderer's profile of that frame).
  void AddDrawers(const std::map<std::string, double>& secondsByKind);
  /// The drawers' mean time per frame, heaviest first, one line each (empty without any).
  std::string DrawerSummary() const;
  /// The mean of each phase over the frames added (seconds).
  FramePhases MeanPhases() const;
  /// Two lines: frames, frame rate, and the median, p99 and largest frame work; then the mean
  /// of each phase of the work.
  std::string Summary() const;

 private:
  std::vector<double> work_;
  FramePhases phaseTotals_;
  std::map<std::string, double> drawerTotals_;
  int64_t drawerFrames_ = 0;
  double seconds_ = 0;
};

}  // namespace engine
