#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// The video capture mode's part of the gameplay scene, laid out from content/video.json.
namespace VideoModeLayout {

/// Builds the video builder (a video build when `videoBuild`) and, in a video build, the video
/// mode controller with its group, start points and prepared arenas, and the row of extra
/// buttons under `uiRoot`. Call inside the scene's build scope.
void Build(engine::Scene& scene, engine::GameObject* uiRoot, bool videoBuild);

}  // namespace VideoModeLayout
}  // namespace game
