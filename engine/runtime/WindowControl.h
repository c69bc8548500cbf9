#pragma once
#include "engine/core/Event.h"

struct SDL_Window;

namespace engine {

class PreferenceStore;

/// Where the window sits when it is not full screen (screen pixels), and whether it is.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
  bool valid = false;
};

/// The desktop window's conveniences: full screen on and off while running (F11), the
/// window's size and place kept between runs, and the focus events the game pauses on. Every
/// call does nothing (and reports no window) headless.
class WindowControl {
 public:
  using Placement = WindowPlacement;
  /// Preference keys of the stored placement.
  static constexpr const char* kX = "WindowX";
  static constexpr const char* kY = "WindowY";
  static constexpr const char* kWidth = "WindowWidth";
  static constexpr const char* kHeight = "WindowHeight";
  static constexpr const char* kFullscreen = "WindowFullscreen";

  /// The presenter hands its window over (null: none).
  static void Attach(SDL_Window* window);
  static bool HasWindow() { return window_ != nullptr; }

  static bool Fullscreen();
  /// Full screen on the window's display (desktop resolution) or back to the window.
  static void SetFullscreen(bool on);
  static void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }

  /// The window's placement now (its last windowed size and place while full screen).
  static Placement Current();
  /// Moves and sizes the window, kept on a display (a display that is gone brings the window
  /// back onto the first one).
  static void Restore(const Placement& placement);
  /// The placement stored in `store` (not valid when there is none or it is unusable).
  static Placement Load(PreferenceStore& store);
  static void Save(PreferenceStore& store);
  /// A placement fitted onto a display of the given bounds (x, y, width, height).
  static Placement FitInto(Placement p, int displayX, int displayY, int displayWidth, int displayHeight);

  /// The window's events, from the presenter: remembers the windowed placement and raises the
  /// focus event.
  static void OnMovedOrResized();
  static void OnFocus(bool gained);
  /// True while the window has the keyboard focus, false from a focus loss until it comes back.
  static inline Event<bool> OnFocusChanged;

 private:
  static inline SDL_Window* window_ = nullptr;
  static inline Placement windowed_;
};

}  // namespace engine
