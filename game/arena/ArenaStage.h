#pragma once
#include <string>
#include <vector>

#include "engine/render/Bounds2D.h"
#include "game/arena/MapStyle.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class Map;

/// Sets up what an arena is shown with (camera, backgrounds, weathers) and makes arenas in it.
/// Used by the arena scene, the map screenshots and tests.
class ArenaStage {
 public:
  /// Adds a main camera, a background manager and a weather controller holding every style's
  /// background and weathers. Returns the camera.
  static engine::Camera* Setup(engine::Scene& scene, const std::vector<MapStyle>& styles);
  /// Points the camera at the box and zooms so all of it (plus `margin` units) is in view.
  static void FrameCamera(engine::Camera& camera, const engine::Bounds2D& bounds, float margin = 8.0f);
  /// Instantiates a map template at the origin and colours it; null (logged) when the template
  /// is unknown or does not build.
  static Map* CreateMap(engine::Scene& scene, const std::string& templateName, const MapStyle* style);
  /// The style with this id among `styles`, else the first; null when there are none.
  static const MapStyle* FindStyle(const std::vector<MapStyle>& styles, int id);
};

}  // namespace game
