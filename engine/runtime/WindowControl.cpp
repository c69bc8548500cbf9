/*
 * Tracks one window and its last windowed placement in static state, and moves that placement to
 * and from the preference store. Move and resize events refresh it only while the window is not
 * full screen, so leaving full screen or saving during it still finds the windowed size and place.
 */
#include "engine/runtime/WindowControl.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace engine {

// A new window starts with no remembered placement; one that is already full screen gets none
// until it is first seen windowed.
void WindowControl::Attach(SDL_Window* window) {
  window_ = window;
  windowed_ = {};
  if (window_ && !Fullscreen()) OnMovedOrResized();
}

bool WindowControl::Fullscreen() {
  // SDL's desktop full screen flag includes this bit, so the test covers both kinds of full
  // screen.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowControl::SetFullscreen(bool on) {
  if (!window_ || on == Fullscreen()) return;
  if (on) OnMovedOrResized();  // remember where the window was
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warn(std::string("full screen could not be switched: ") + SDL_GetError());
    return;
  }
  // The remembered placement never has its fullscreen flag set, so this Restore cannot switch full
  // screen on again.
  if (!on && windowed_.valid) Restore(windowed_);
}

void WindowControl::OnMovedOrResized() {
  if (!window_ || Fullscreen()) return;
  Placement p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  p.valid = p.width > 0 && p.height > 0;
  // An empty size leaves the previous placement in force.
  if (p.valid) windowed_ = p;
}

void WindowControl::OnFocus(bool gained) { OnFocusChanged.Invoke(gained); }

WindowControl::Placement WindowControl::Current() {
  if (!window_) return {};
  OnMovedOrResized();
  Placement p = windowed_;
  p.fullscreen = Fullscreen();
  return p;
}

WindowControl::Placement WindowControl::FitInto(Placement p, int dx, int dy, int dw, int dh) {
  // A display without a size leaves the placement as it is; Restore relies on this when the bounds
  // cannot be read.
  if (!p.valid || dw <= 0 || dh <= 0) return p;
  // Size goes first because the position limits depend on it: 800 wide at x 1800 on a 1920 wide
  // display at 0 moves to x 1120.
  p.width = std::clamp(p.width, 320, dw);
  p.height = std::clamp(p.height, 200, dh);
  // Keep a good part of the title bar on the display so the window can be grabbed.
  p.x = std::clamp(p.x, dx, dx + dw - p.width);
  p.y = std::clamp(p.y, dy, dy + dh - p.height);
  return p;
}

void WindowControl::Restore(const Placement& placement) {
  if (!window_ || !placement.valid) return;
  SDL_Rect bounds{0, 0, 0, 0};
  int displays = SDL_GetNumVideoDisplays();
  int chosen = 0;
  // The display holding the window's centre wins; when none does, display 0 is used.
  for (int i = 0; i < displays; ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(i, &b) != 0) continue;
    SDL_Point centre{placement.x + placement.width / 2, placement.y + placement.height / 2};
    if (SDL_PointInRect(&centre, &b)) {
      chosen = i;
      break;
    }
  }
  if (SDL_GetDisplayUsableBounds(chosen, &bounds) != 0) bounds = {placement.x, placement.y, 0, 0};
  Placement fit = FitInto(placement, bounds.x, bounds.y, bounds.w, bounds.h);
  SDL_SetWindowSize(window_, fit.width, fit.height);
  SDL_SetWindowPosition(window_, fit.x, fit.y);
  windowed_ = fit;
  windowed_.fullscreen = false;
  // Full screen comes last, once there is a fitted windowed placement to return to.
  if (placement.fullscreen) SetFullscreen(true);
}

WindowControl::Placement WindowControl::Load(PreferenceStore& store) {
  Placement p;
  // Size is required, while a missing position falls back to 0, 0.
  if (!store.HasKey(kWidth) || !store.HasKey(kHeight)) return p;
  p.x = store.GetInt(kX, 0);
  p.y = store.GetInt(kY, 0);
  p.width = store.GetInt(kWidth, 0);
  p.height = store.GetInt(kHeight, 0);
  p.fullscreen = store.GetInt(kFullscreen, 0) != 0;
  p.valid = p.width >= 160 && p.height >= 120 && p.width <= 16384 && p.height <= 16384;
  return p;
}

void WindowControl::Save(PreferenceStore& store) {
  Placement p = Current();
  // With no usable placement the stored values stay untouched.
  if (!p.valid) return;
  store.SetInt(kX, p.x);
  store.SetInt(kY, p.y);
  store.SetInt(kWidth, p.width);
  store.SetInt(kHeight, p.height);
  store.SetInt(kFullscreen, p.fullscreen ? 1 : 0);
}

}  // namespace engine
