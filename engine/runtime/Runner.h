#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/runtime/FrameLimiter.h"
#include "engine/runtime/FrameWorkStats.h"
#include "engine/runtime/Presenter.h"

namespace engine {

class Scene;

/// How a run is set up (from the command line).
struct RunnerOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  int64_t frames = -1;                        ///< stop after this many frames (-1: no limit)
  float seconds = -1.0f;                      ///< stop after this much real time (-1: no limit)
  std::string screenshot;                     ///< PNG to write...
  float screenshotAt = -1.0f;                 ///< ...at this real time (-1: at the end)
  float headlessFrameSeconds = 1.0f / 60.0f;  ///< real time one headless frame stands for
  bool frameStats = false;                    ///< a window prints its frames' cost at the end
  bool drawerStats = false;                   ///< ...and the time of each kind of drawer
};

/// The frame loop: events, the scene's frame, drawing, screenshots, stop conditions. Headless,
/// each frame advances a fixed real time as fast as the CPU allows.
class Runner {
 public:
  Runner(RunnerOptions options, std::unique_ptr<Presenter> presenter);
  ~Runner();

  const RunnerOptions& options() const { return options_; }
  Presenter& presenter() { return *presenter_; }
  Scene& scene();

  /// One frame. False once the run should end (quit, frame or time limit).
  bool Frame();
  /// Frames until the run ends; returns the process exit code.
  int Run();
  /// Real seconds run so far.
  double elapsed() const { return elapsed_; }
  int64_t framesRun() const { return frames_; }
  /// Writes the screenshot now if one was asked for and not yet written.
  void FinishScreenshot();
  /// True when a screenshot was asked for and could not be written.
  bool screenshotFailed() const { return screenshotFailed_; }
  /// The frames' cost so far (filled in a window when `frameStats` is set).
  const FrameWorkStats& frameStats() const { return frameStats_; }

 private:
  float NextFrameSeconds();
  void MaybeScreenshot(bool atEnd);
  /// Nobody has touched the game for a while and nothing in it moves: the window can draw at
  /// the restful rate.
  bool Restful();
  void NoteFrame(uint64_t workStart, uint64_t workEnd, bool restful, const FramePhases& phases);

  RunnerOptions options_;
  std::unique_ptr<Presenter> presenter_;
  double elapsed_ = 0;
  int64_t frames_ = 0;
  uint64_t lastTicks_ = 0;
  bool screenshotDone_ = false;
  bool screenshotFailed_ = false;
  bool quit_ = false;
  FrameLimiter limiter_;
  FrameWorkStats frameStats_;
  uint64_t lastFrameEnd_ = 0;  // 0: the previous frame was restful (or there was none)
};

}  // namespace engine
