#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class RenderDevice;
}

namespace game {

/// A frame-time overlay for checking how smoothly the game runs: it smooths the real frame time
/// (a tenth of the way each frame) and, over everything else on screen, writes it in red at
/// the top-left corner as "16.7 ms (60 fps)", one fiftieth of the screen high. Off unless the
/// game is started with `--show-fps`. It leaves the frame rate alone: that is the player's
/// setting (or --fps), and a measuring overlay that reset it to 60 would measure something else.
class FPSDisplay : public engine::Component {
 public:
  /// The smoothed frame time, seconds.
  float deltaTime = 0.0f;

  /// "{ms with one decimal} ms ({fps, whole} fps)" for a frame time in seconds.
  static std::string Text(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Writes the text into the device (the overlay pass calls it after the screens are drawn).
  void Draw(engine::RenderDevice& device) const;
};

}  // namespace game
