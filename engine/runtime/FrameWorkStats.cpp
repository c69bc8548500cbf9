#include "engine/runtime/FrameWorkStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameWorkStats::Add(double workSeconds, double frameSeconds) {
  work_.push_back(workSeconds);
  seconds_ += std::max(frameSeconds, 0.0);
}

double FrameWorkStats::framesPerSecond() const {
  return seconds_ > 0 ? static_cast<double>(work_.size()) / seconds_ : 0.0;
}

double FrameWorkStats::WorkMs(double p) const {
  if (work_.empty()) return 0;
  std::vector<double> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  const double at = std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
  return sorted[static_cast<size_t>(at + 0.5)] * 1e3;
}

std::string FrameWorkStats::Summary() const {
  char line[192];
  std::snprintf(line, sizeof line,
                "frames at the game's rate %lld, %.1f fps, main-thread work per frame: median %.2f ms, p99 "
                "%.2f ms, max %.2f ms",
                static_cast<long long>(frames()), framesPerSecond(), WorkMs(0.5), WorkMs(0.99), WorkMs(1.0));
  return line;
}

}  // namespace engine
