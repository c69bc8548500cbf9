#pragma once
#include <string>

namespace engine {

class Scene;

/// What the frame loop needs from the platform around the simulation: events in, pictures out.
/// The headless presenter does nothing; the SDL presenter has a window or an off-screen surface.
class Presenter {
 public:
  virtual ~Presenter() = default;
  /// Pumps platform events into the input system; false once the user asked to quit.
  virtual bool PollEvents() { return true; }
  /// Start/end of a frame for the input system (edge states).
  virtual void BeginFrame() {}
  virtual void EndFrame() {}
  /// Draws the scene and shows it (no-op without a window).
  virtual void Draw(Scene&) {}
  /// Draws the scene off-screen and saves a PNG; false (with a log line) on failure.
  virtual bool Screenshot(Scene&, const std::string& /*path*/) { return false; }
  /// True while the app is in the background or its window hidden (nothing advances).
  virtual bool paused() const { return false; }
  virtual bool hasWindow() const { return false; }
  /// Real seconds since the player last pressed, moved or touched anything.
  virtual double secondsSinceInput() const { return 0.0; }
};

}  // namespace engine
