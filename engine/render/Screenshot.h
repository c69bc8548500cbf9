#pragma once
#include <string>

namespace engine {

class Scene;

/// Headless pictures of a scene for the runtime's --screenshot and for tests.
class Screenshot {
 public:
  /// Draws one frame of the scene (world and overlays) into an offscreen device of the given
  /// size in pixels and writes it as a PNG. The main camera's screen size is restored after.
  /// False, with a log line, when the size is not positive or the file cannot be written.
  static bool RenderSceneToPng(Scene& scene, int width, int height, const std::string& path);
};

}  // namespace engine
