/*
 * Collects per-frame timings in seconds and turns them into means, quantiles and report text. Add
 * stores each frame's work, because quantiles need the single values, while phases and frame times
 * are only summed. AddDrawers keeps its own frame count, so drawer means are divided by the number
 * of its calls, not by the number of frames given to Add.
 */
#include "engine/runtime/FrameWorkStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameWorkStats::Add(double workSeconds, double frameSeconds, const FramePhases& phases) {
  work_.push_back(workSeconds);
  // A negative frame time adds nothing to the total, though the frame itself is still counted.
  seconds_ += std::max(frameSeconds, 0.0);
  phaseTotals_.events += phases.events;
  phaseTotals_.logic += phases.logic;
  phaseTotals_.world += phases.world;
  phaseTotals_.overlays += phases.overlays;
  phaseTotals_.present += phases.present;
}

void FrameWorkStats::AddDrawers(const std::map<std::string, double>& secondsByKind) {
  // A kind missing from a frame adds no time, but the frame still counts in the divisor of its
  // mean.
  for (const auto& [kind, seconds] : secondsByKind) drawerTotals_[kind] += seconds;
  ++drawerFrames_;
}

std::string FrameWorkStats::DrawerSummary() const {
  if (drawerFrames_ == 0) return "";
  std::vector<std::pair<double, std::string>> heaviest;
  for (const auto& [kind, seconds] : drawerTotals_) heaviest.emplace_back(seconds, kind);
  // Sorting through reverse iterators puts the largest total first.
  std::sort(heaviest.rbegin(), heaviest.rend());
  std::string out = "drawing by kind, mean per frame:";
  char line[256];
  for (const auto& [seconds, kind] : heaviest) {
    const double ms = seconds * 1e3 / static_cast<double>(drawerFrames_);
    // The list is in descending order, so everything after the first entry below 0.01 ms is
    // smaller still or equal.
    if (ms < 0.01) break;
    std::snprintf(line, sizeof line, "\n  %7.3f ms  %s", ms, kind.c_str());
    out += line;
  }
  return out;
}

FramePhases FrameWorkStats::MeanPhases() const {
  if (work_.empty()) return {};
  const double n = static_cast<double>(work_.size());
  return {phaseTotals_.events / n, phaseTotals_.logic / n, phaseTotals_.world / n, phaseTotals_.overlays / n,
          phaseTotals_.present / n};
}

double FrameWorkStats::framesPerSecond() const {
  return seconds_ > 0 ? static_cast<double>(work_.size()) / seconds_ : 0.0;
}

double FrameWorkStats::WorkMs(double p) const {
  if (work_.empty()) return 0;
  std::vector<double> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  // Picks the nearest rank without interpolating: with 5 frames and p = 0.99, at is 3.96, and
  // adding 0.5 and truncating gives index 4, the largest value.
  const double at = std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
  return sorted[static_cast<size_t>(at + 0.5)] * 1e3;
}

std::string FrameWorkStats::Summary() const {
  const FramePhases m = MeanPhases();
  char line[384];
  std::snprintf(line, sizeof line,
                "frames at the game's rate %lld, %.1f fps, main-thread work per frame: median %.2f ms, p99 "
                "%.2f ms, max %.2f ms\n"
                "work by phase, mean per frame: events %.2f ms, logic %.2f ms, world %.2f ms, overlays "
                "%.2f ms, present %.2f ms",
                static_cast<long long>(frames()), framesPerSecond(), WorkMs(0.5), WorkMs(0.99), WorkMs(1.0),
                m.events * 1e3, m.logic * 1e3, m.world * 1e3, m.overlays * 1e3, m.present * 1e3);
  return line;
}

}  // namespace engine
