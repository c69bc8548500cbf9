/*
 * Keeps two static lists timed by the unscaled clock: buttons locked after a click, and grids
 * waiting for a layout. Locks expire lazily, purged whenever one is asked about, while waiting
 * layouts need Update to run on an instance.
 */
#include "game/screens/App.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Grid.h"
#include "game/screens/ClickSound.h"
#include "game/screens/ScreenBack.h"

namespace game {

void App::Purge() {
  float now = engine::Time::unscaledTime();
  // Also drops locks whose button is gone, so a new object at the same address is not taken for
  // the old one.
  std::erase_if(_delayButtons, [now](const Lock& l) { return !l.button || now >= l.until; });
}

bool App::CanClick(const engine::GameObject* button) {
  if (!button) return false;
  Purge();
  // A click at 10.0 s locks until 10.5; one at 10.3 is refused and does not extend the lock.
  for (const Lock& l : _delayButtons)
    if (l.raw == button) return false;
  _delayButtons.push_back({engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(button)), button,
                           engine::Time::unscaledTime() + kClickLock});
  ClickSound::Play();
  return true;
}

size_t App::LockedCount() {
  Purge();
  return _delayButtons.size();
}

void App::ClearLocks() { _delayButtons.clear(); }

void App::DelayRepositionGrid(engine::Grid* grid, float time) {
  if (!grid) return;
  if (!gInstance()) {
    // Without the application object nothing counts the delay: lay out at the next frame.
    grid->repositionNow = true;
    return;
  }
  _pendingLayouts.push_back({grid, engine::Time::unscaledTime() + time});
}

void App::RouteBackKeys() {
  using engine::Input;
  if (Input::GetKeyDown(engine::Key::Escape)) ScreenBack::Dispatch(BackKey::Escape);
  if (Input::GetButtonDown(engine::GamepadButton::B)) ScreenBack::Dispatch(BackKey::GamepadB);
  if (Input::GetButtonDown(engine::GamepadButton::Start)) ScreenBack::Dispatch(BackKey::GamepadStart);
}

void App::Update() {
  RouteBackKeys();
  float now = engine::Time::unscaledTime();
  // Due entries leave the list before any layout runs, so a Reposition that leads to
  // DelayRepositionGrid cannot disturb the loop.
  std::vector<PendingLayout> due;
  std::erase_if(_pendingLayouts, [&](const PendingLayout& p) {
    if (!p.grid) return true;
    if (now < p.at) return false;
    due.push_back(p);
    return true;
  });
  // Tested again, since an earlier layout in this loop may have removed the grid.
  for (auto& p : due)
    if (p.grid) p.grid->Reposition();
}

}  // namespace game
