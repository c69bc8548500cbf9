#pragma once

namespace engine {

class Scene;

/// Fills a scene with one of each widget (buttons, labels with icons and colour codes, filled
/// bars and rings, sliced and tiled sprites, a slider, a scrolling grid, a tweened badge): a
/// page to look at the UI toolkit and to try it with mouse, touch, keys or a gamepad.
void BuildUIGallery(Scene& scene);

/// Registers the scene "ui-gallery" (BuildUIGallery) with the runtime registry.
void RegisterUiScenes();

}  // namespace engine
