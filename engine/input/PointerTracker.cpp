/*
 * Mouse and finger input both end in Down, Move and Up, which keep the map of held pointers in
 * step with the list of messages. Fingers first pass through fingers_, so its entries and their
 * pointers come and go together. Messages and deltas pile up until ClearFrame, while held pointers
 * outlive it.
 */
#include "engine/input/PointerTracker.h"

namespace engine {

void PointerTracker::MouseMove(Vector2 pos) {
  mouse_ = pos;
  mouseSeen_ = true;
  if (down_.count(kMouseId))
    Move(kMouseId, pos);
  else {
    last_ = pos;
    events_.push_back({kMouseId, PointerPhase::Move, pos, false});  // hover
  }
}

void PointerTracker::MouseButton(bool down, Vector2 pos) {
  mouse_ = pos;
  mouseSeen_ = true;
  // A repeated press or release changes nothing and sends no message.
  const bool isDown = down_.count(kMouseId) > 0;
  if (down && !isDown)
    Down(kMouseId, pos, false);
  else if (!down && isDown)
    Up(kMouseId, pos);
}

void PointerTracker::FingerDown(int64_t finger, Vector2 pos) {
  if (fingers_.count(finger)) {  // a lost release: treat the new touch as a move
    Move(fingers_[finger], pos);
    return;
  }
  int id = FreeFingerId();
  fingers_[finger] = id;
  Down(id, pos, true);
}

void PointerTracker::FingerMove(int64_t finger, Vector2 pos) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) Move(it->second, pos);
}

void PointerTracker::FingerUp(int64_t finger, Vector2 pos) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  int id = it->second;
  fingers_.erase(it);
  Up(id, pos);
}

void PointerTracker::ReleaseAll() {
  // Up erases from down_, which would break a loop over that map, so the ids are copied first.
  std::vector<std::pair<int, Vector2>> ids;
  for (auto& [id, p] : down_) ids.emplace_back(id, p.position);
  for (auto& [id, pos] : ids) Up(id, pos);
  fingers_.clear();
}

void PointerTracker::ClearFrame() {
  events_.clear();
  for (auto& [id, p] : down_) p.delta = {};
}

std::vector<Pointer> PointerTracker::pointers() const {
  std::vector<Pointer> out;
  out.reserve(down_.size());
  for (auto& [id, p] : down_) out.push_back(p);
  return out;
}

const Pointer* PointerTracker::Find(int id) const {
  auto it = down_.find(id);
  return it == down_.end() ? nullptr : &it->second;
}

void PointerTracker::Down(int id, Vector2 pos, bool touch) {
  down_[id] = Pointer{id, pos, pos, {}, touch};
  last_ = pos;
  events_.push_back({id, PointerPhase::Down, pos, touch});
}

void PointerTracker::Move(int id, Vector2 pos) {
  // Indexing would insert a blank pointer for an unknown id, so callers pass held ids only.
  Pointer& p = down_[id];
  // Moves within a frame add up: x from 10 to 13, then to 18, gives 8.
  p.delta += pos - p.position;
  p.position = pos;
  last_ = pos;
  events_.push_back({id, PointerPhase::Move, pos, p.touch});
}

void PointerTracker::Up(int id, Vector2 pos) {
  auto it = down_.find(id);
  if (it == down_.end()) return;
  bool touch = it->second.touch;
  down_.erase(it);
  last_ = pos;
  events_.push_back({id, PointerPhase::Up, pos, touch});
}

int PointerTracker::FreeFingerId() const {
  // With 0 and 2 held the result is 1; the mouse's -1 is never reached.
  int id = 0;
  while (down_.count(id)) ++id;
  return id;
}

}  // namespace engine
