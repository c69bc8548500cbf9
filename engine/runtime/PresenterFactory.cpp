#include "engine/runtime/PresenterFactory.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Presenter> CreatePresenter(const PresenterSetup& setup, std::string& error) {
  if (setup.window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display could be opened (") + SDL_GetError() + ")";
      return nullptr;
    }
  }
  return std::make_unique<Presenter>();
}

}  // namespace engine
