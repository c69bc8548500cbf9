#pragma once
#include <cstdint>
#include <memory>

#include "engine/runtime/Presenter.h"
#include "engine/runtime/PresenterFactory.h"

namespace engine {

class RenderDevice;

/// Window (or off-screen surface for screenshots) around the frame loop: SDL events go to the
/// input system, frames are drawn with the scene renderer, app lifecycle events pause the loop.
class SdlPresenter : public Presenter {
 public:
  /// Takes the device; `window` tells whether it is a window or an off-screen surface.
  SdlPresenter(std::unique_ptr<RenderDevice> device, bool window);
  ~SdlPresenter() override;

  bool PollEvents() override;
  void Draw(Scene& scene) override;
  bool Screenshot(Scene& scene, const std::string& path) override;
  bool paused() const override { return background_ || hidden_; }
  bool hasWindow() const override { return window_; }
  double secondsSinceInput() const override;

 private:
  std::unique_ptr<RenderDevice> device_;
  bool window_;
  bool background_ = false;
  bool hidden_ = false;
  uint64_t lastInput_ = 0;  // performance counter at the last input event
};

}  // namespace engine
