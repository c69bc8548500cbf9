/*
 * Drains the SDL event queue, hands each event to the input system and draws scenes through the
 * render device. PollEvents also keeps two flags, one for the app being in the background and one
 * for the window being out of sight, which paused() combines for the frame loop. Window moves,
 * resizes and focus changes go on to WindowControl, which holds the window's pointer from the
 * constructor to the destructor. Without a device nothing is drawn.
 */
#include "engine/runtime/SdlPresenter.h"

#include <SDL.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/WindowControl.h"

namespace engine {

// The idle time counts from construction until the first input arrives. Input gets the screen size
// here because no resize event need come before the first frame.
SdlPresenter::SdlPresenter(std::unique_ptr<RenderDevice> device, bool window)
    : device_(std::move(device)), window_(window), lastInput_(SDL_GetPerformanceCounter()) {
  if (device_) Input::SetScreenSize(device_->width(), device_->height());
  if (window_ && device_) WindowControl::Attach(device_->window());
}

// This body runs before device_ is destroyed, so WindowControl lets go of the window pointer
// first.
SdlPresenter::~SdlPresenter() {
  if (window_) WindowControl::Attach(nullptr);
}

namespace {
// Only these event types restart the idle time; window and life cycle events leave it running.
bool IsPlayerInput(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYHATMOTION:
      return true;
    default:
      return false;
  }
}
}  // namespace

double SdlPresenter::secondsSinceInput() const {
  // Ticks over ticks per second: 30,000,000 ticks at a frequency of 10,000,000 give 3.0 seconds.
  return static_cast<double>(SDL_GetPerformanceCounter() - lastInput_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlPresenter::PollEvents() {
  SDL_Event e;
  bool keepRunning = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        // The loop still drains the queue, so events behind a quit reach the input system too.
        keepRunning = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        // Nothing is unsaved (every profile write is durable at once); just stop advancing.
        background_ = true;
        AudioEngine::Instance().PauseOutput(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        AudioEngine::Instance().PauseOutput(false);
        break;
      case SDL_WINDOWEVENT:
        // SDL sends SIZE_CHANGED for sizes set by the program as well, where RESIZED need not
        // follow.
        if (device_ &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
          device_->Resize();
          Input::SetScreenSize(device_->width(), device_->height());
        }
        if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          WindowControl::OnMovedOrResized();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) WindowControl::OnFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) WindowControl::OnFocus(true);
        // A minimised or hidden window shows nothing: the loop idles until it is back.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
          hidden_ = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          hidden_ = false;
        break;
      // A held key sends repeats, so only the first press toggles.
      case SDL_KEYDOWN:
        // F11: full screen on and off, on every screen of the game.
        if (window_ && e.key.keysym.scancode == SDL_SCANCODE_F11 && e.key.repeat == 0)
          WindowControl::ToggleFullscreen();
        break;
      default:
        break;
    }
    if (IsPlayerInput(e.type)) lastInput_ = SDL_GetPerformanceCounter();
    Input::HandleEvent(e);
  }
  return keepRunning;
}

void SdlPresenter::Draw(Scene& scene) {
  if (!device_) return;
  DrawScene(scene, *device_);
  device_->Present();
}

// Draws the scene afresh and saves it without a Present call.
bool SdlPresenter::Screenshot(Scene& scene, const std::string& path) {
  if (!device_) return false;
  DrawScene(scene, *device_);
  return device_->SaveScreenshot(path);
}

}  // namespace engine
