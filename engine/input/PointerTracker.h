#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What happened to a pointer.
enum class PointerPhase { Down, Move, Up };

/// One pointer message, in the order the events arrived. Positions are screen pixels of the
/// window (origin top-left, y down), the units SDL reports the mouse in.
struct PointerEvent {
  int id = 0;  ///< `PointerTracker::kMouseId` for the mouse, 0, 1, 2... for fingers
  PointerPhase phase = PointerPhase::Down;
  Vector2 position;
  bool touch = false;
};

/// A pointer that is down now (the mouse with its left button held, or a finger).
struct Pointer {
  int id = 0;
  Vector2 position;       ///< screen pixels
  Vector2 pressPosition;  ///< where it went down
  Vector2 delta;          ///< movement since the start of this frame, screen pixels
  bool touch = false;
};

/// Turns mouse and finger events into pointers with small ids and an ordered list of this
/// frame's pointer messages. Fingers get the smallest free id from 0 when they touch down, so
/// two fingers held together (a joystick thumb and a fire thumb) are told apart. Owned by `Input`.
class PointerTracker {
 public:
  static constexpr int kMouseId = -1;

  void MouseMove(Vector2 pos);
  void MouseButton(bool down, Vector2 pos);
  void FingerDown(int64_t finger, Vector2 pos);
  void FingerMove(int64_t finger, Vector2 pos);
  void FingerUp(int64_t finger, Vector2 pos);
  /// Lifts every pointer (window lost focus, app went to the background).
  void ReleaseAll();
  /// Forgets this frame's messages and movement.
  void ClearFrame();

  const std::vector<PointerEvent>& events() const { return events_; }
  std::vector<Pointer> pointers() const;
  const Pointer* Find(int id) const;
  Vector2 mousePosition() const { return mouse_; }
  bool mouseSeen() const { return mouseSeen_; }
  /// Position of the latest pointer message of any kind (press, move or release).
  Vector2 lastPosition() const { return last_; }

 private:
  void Down(int id, Vector2 pos, bool touch);
  void Move(int id, Vector2 pos);
  void Up(int id, Vector2 pos);
  int FreeFingerId() const;

  std::map<int, Pointer> down_;
  std::map<int64_t, int> fingers_;  // SDL finger id -> our id
  std::vector<PointerEvent> events_;
  Vector2 mouse_;
  Vector2 last_;
  bool mouseSeen_ = false;
};

}  // namespace engine
