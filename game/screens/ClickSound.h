#pragma once
#include <functional>

namespace game {

/// The click every accepted button press makes. The scene's sound controller installs what a
/// click does (the click clip, and a vibration pulse when the player wants one); without one a
/// click is silent.
class ClickSound {
 public:
  static void Play() {
    if (handler()) handler()();
  }
  /// Replaces what a click does (empty: silent).
  static void Set(std::function<void()> fn) { handler() = std::move(fn); }

 private:
  static std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
  }
};

}  // namespace game
