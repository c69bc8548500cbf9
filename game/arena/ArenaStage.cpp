/*
 * Prepares a scene for showing arenas, instantiates maps in it and fits a perspective camera to a
 * box. The functions keep no state of their own, so the caller holds on to the returned camera and
 * map.
 */
#include "game/arena/ArenaStage.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/arena/BackgroundManager.h"
#include "game/arena/Map.h"
#include "game/arena/WeatherController.h"

namespace game {

engine::Camera* ArenaStage::Setup(engine::Scene& scene, const std::vector<MapStyle>& styles) {
  engine::Scene::BuildScope build(scene);
  engine::GameObject* camObj = scene.CreateGameObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* camera = camObj->AddComponent<engine::Camera>();
  scene.CreateGameObject("Backgrounds")->AddComponent<BackgroundManager>()->Setup(styles);
  scene.CreateGameObject("Weather")->AddComponent<WeatherController>()->Setup(styles);
  return camera;
}

void ArenaStage::FrameCamera(engine::Camera& camera, const engine::Bounds2D& bounds, float margin) {
  engine::Vector2 size = bounds.size() + engine::Vector2{margin, margin} * 2.0f;
  // The view must be tall enough for the box's height and for its width at this aspect. With
  // margin 8, a 304 x 84 box becomes 320 x 100; at aspect 16:9 the width needs a height of 180,
  // which wins.
  float height = std::max(size.y, size.x / camera.aspect());
  camera.transform().SetPosition(bounds.center());
  // Half the height over the distance is the tangent of half the angle, hence the doubling.
  camera.fieldOfView = 2.0f * std::atan(height * 0.5f / camera.distance) * engine::Rad2Deg;
}

Map* ArenaStage::CreateMap(engine::Scene& scene, const std::string& templateName, const MapStyle* style) {
  engine::GameObject* obj = scene.Instantiate(templateName, {}, 0.0f);
  Map* map = obj ? obj->GetComponent<Map>() : nullptr;
  if (!map) {
    engine::Log::Error("arena \"" + templateName + "\" could not be made");
    return nullptr;
  }
  if (style) map->SetStyle(*style);
  return map;
}

const MapStyle* ArenaStage::FindStyle(const std::vector<MapStyle>& styles, int id) {
  for (const MapStyle& s : styles)
    if (s.id == id) return &s;
  return styles.empty() ? nullptr : &styles.front();
}

}  // namespace game
