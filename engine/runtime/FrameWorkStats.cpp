#include "engine/runtime/FrameWorkStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameWorkStats::Add(double workSeconds, uint64_t endTicks, uint64_t ticksPerSecond) {
  if (work_.empty()) firstTicks_ = endTicks;
  lastTicks_ = endTicks;
  ticksPerSecond_ = ticksPerSecond > 0 ? ticksPerSecond : 1;
  work_.push_back(workSeconds);
}

double FrameWorkStats::framesPerSecond() const {
  if (work_.size() < 2 || lastTicks_ <= firstTicks_) return 0;
  const double span = static_cast<double>(lastTicks_ - firstTicks_) / static_cast<double>(ticksPerSecond_);
  // The span runs from the end of the first frame to the end of the last one.
  return static_cast<double>(work_.size() - 1) / span;
}

double FrameWorkStats::WorkMs(double p) const {
  if (work_.empty()) return 0;
  std::vector<double> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  const double at = std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
  return sorted[static_cast<size_t>(at + 0.5)] * 1e3;
}

std::string FrameWorkStats::Summary() const {
  char line[160];
  std::snprintf(line, sizeof line,
                "frames %lld, %.1f fps, main-thread work per frame: median %.2f ms, p99 %.2f ms, max %.2f ms",
                static_cast<long long>(frames()), framesPerSecond(), WorkMs(0.5), WorkMs(0.99), WorkMs(1.0));
  return line;
}

}  // namespace engine
