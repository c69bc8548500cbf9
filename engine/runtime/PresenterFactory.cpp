#include "engine/runtime/PresenterFactory.h"

#include <SDL.h>

#include "engine/render/RenderDevice.h"
#include "engine/runtime/SdlPresenter.h"

namespace engine {

std::unique_ptr<Presenter> CreatePresenter(const PresenterSetup& setup, std::string& error) {
  if (setup.window) {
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
