#include "engine/runtime/PresenterFactory.h"

#include <SDL.h>

#include "engine/render/RenderDevice.h"
#include "engine/runtime/SdlPresenter.h"

namespace engine {

std::unique_ptr<Presenter> CreatePresenter(const PresenterSetup& setup, std::string& error) {
  if (setup.window) {
    // With no display SDL may still "succeed" on a driver that shows nothing; that is no window.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display could be opened (") + SDL_GetError() + ")";
      return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev") {
      error = "no display found (video driver \"" + name + "\")";
      return nullptr;
    }
    // Desktop players may use a gamepad; pads plugged in later arrive as hot-plug events.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    auto device = RenderDevice::CreateWindowed(setup.title, setup.width, setup.height, setup.fullscreen);
    if (!device) {
      const char* why = SDL_GetError();
      error = std::string("no window could be opened") + (why && *why ? std::string(" (") + why + ")" : "");
      return nullptr;
    }
    return std::make_unique<SdlPresenter>(std::move(device), true);
  }
  if (setup.offscreen) {
    auto device = RenderDevice::CreateHeadless(setup.width, setup.height);
    if (!device) {
      error = "no off-screen surface could be made";
      return nullptr;
    }
    return std::make_unique<SdlPresenter>(std::move(device), false);
  }
  return std::make_unique<Presenter>();
}

}  // namespace engine
