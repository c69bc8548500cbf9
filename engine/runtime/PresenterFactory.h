#pragma once
#include <memory>
#include <string>

#include "engine/runtime/Presenter.h"

namespace engine {

struct PresenterSetup {
  bool window = false;       ///< open a window (needs a display)
  bool offscreen = false;    ///< headless, but able to draw screenshots
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Silkstrike";
};

/// Makes the presenter for a run. Null (with `error` filled) when a window was asked for and no
/// display can be opened.
std::unique_ptr<Presenter> CreatePresenter(const PresenterSetup& setup, std::string& error);

}  // namespace engine
