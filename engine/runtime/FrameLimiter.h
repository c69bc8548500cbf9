#pragma once
#include <cstdint>

namespace engine {

/// Preference key of the window's frame rate setting: 30, 60 (the default), 120, or 0 for
/// unlimited.
inline constexpr const char* kFrameRateKey = "FrameRate";

/// Holds a window's frame loop to a target rate: Wait() sleeps until the next frame is due, so
/// a game that draws faster than it needs leaves the CPU idle instead of spinning. Headless runs
/// never wait.
class FrameLimiter {
 public:
  /// The player's frame rate (frames per second; 0 = as fast as the machine goes), from the
  /// `--fps` flag or the stored setting. Values other than 0 are clamped to 10..240.
  /// Process-wide: the settings change it live. It wins over the platform target.
  static void SetGameTarget(int fps);
  /// The rate the game asks the platform for (same units and clamping); in force while the
  /// player has chosen none.
  static void SetPlatformTarget(int fps);
  /// Forgets the player's choice, so the platform target is in force again.
  static void ClearGameTarget();
  /// The rate the window is held to: the player's choice, else the platform target (60).
  static int gameTarget();
  /// Frame rate while nothing moves and nobody touches the game (menus, the pause panel). Low,
  /// since a restful wait ends the moment an event arrives.
  static constexpr int kRestfulTarget = 5;

  /// Sleeps until 1/fps after the previous frame was due (fps 0: returns at once). A frame that
  /// ran late does not make the next ones hurry to catch up. With `wakeOnEvent` the wait ends
  /// early when a platform event (a key, the mouse, a touch) arrives.
  void Wait(int fps, bool wakeOnEvent = false);

 private:
  uint64_t next_ = 0;
};

}  // namespace engine
