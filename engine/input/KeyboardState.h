#pragma once
#include <SDL2/SDL_scancode.h>

#include <bitset>

namespace engine {

/// Held keys and this frame's presses and releases, by SDL scancode. Owned by `Input`.
class KeyboardState {
 public:
  static constexpr int kKeyCount = SDL_NUM_SCANCODES;

  /// Records a key change; auto-repeat (a down while held) makes no new edge.
  void Set(int scancode, bool down);
  /// Releases every held key (focus lost: their key-up events go to another window).
  void ReleaseAll();
  /// Forgets this frame's presses and releases.
  void ClearEdges();

  bool held(int scancode) const { return Valid(scancode) && held_[scancode]; }
  bool pressed(int scancode) const { return Valid(scancode) && down_[scancode]; }
  bool released(int scancode) const { return Valid(scancode) && up_[scancode]; }
  bool anyPressed() const { return down_.any(); }

 private:
  static bool Valid(int s) { return s >= 0 && s < kKeyCount; }
  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> down_;
  std::bitset<kKeyCount> up_;
};

}  // namespace engine
