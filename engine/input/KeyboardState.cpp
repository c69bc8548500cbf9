/*
 * Keeps held keys and latched edges in bitsets, where only a real change of state sets an edge.
 */
#include "engine/input/KeyboardState.h"

namespace engine {

void KeyboardState::Set(int scancode, bool down) {
  if (!Valid(scancode) || held_[scancode] == down) return;
  held_[scancode] = down;
  if (down)
    down_[scancode] = true;
  else
    up_[scancode] = true;
}

void KeyboardState::ReleaseAll() {
  // Has to come before the reset, which forgets what was held.
  up_ |= held_;
  held_.reset();
}

void KeyboardState::ClearEdges() {
  down_.reset();
  up_.reset();
}

}  // namespace engine
