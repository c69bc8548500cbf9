/*
 * Builds arenas outside a match: as the "arena" scene, for code that calls BuildArena, and one
 * after another to save a picture of each map. Both building paths register the map templates
 * first, load maps and styles, let ArenaStage set up the camera, create the map and then frame its
 * bounds. Unusable launch options are logged and replaced by a default, so a mistyped one still
 * shows an arena. The "arena-check" scenario passes its work to MapCheck.
 */
#include "game/scenarios/ArenaScenes.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/Map.h"
#include "game/arena/SpawnPointMarker.h"
#include "game/scenarios/MapCheck.h"
#include "game/templates/MapTemplate.h"

namespace game {

using engine::Json;

namespace {

// A content error is logged and leaves an empty list, so callers carry on without styles.
std::vector<MapStyle> LoadStyles() {
  try {
    return MapStyle::LoadFolder(engine::Content::Path("styles"), "styles");
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
    return {};
  }
}

// "map" may be an id or the name of a mode map; unknown values fall back to the first map.
std::string MapTemplateFor(const Json& option, const MapSet& maps) {
  if (option.is_string()) {
    std::string name = option.get<std::string>();
    // Only the first letter is raised, so "duel" looks for "Map/Duel". The cast to unsigned char
    // is needed because std::toupper is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (engine::TemplateRegistry::Global().Has("Map/" + name)) return "Map/" + name;
    engine::Log::Error("arena: no map named \"" + option.get<std::string>() + "\"; showing the first map");
  } else if (option.is_number_integer()) {
    if (const MapDefinition* m = maps.Find(option.get<int>())) return MapTemplate::TemplateName(*m);
    engine::Log::Error("arena: no map with id " + option.dump() + "; showing the first map");
  } else if (!option.is_null()) {
    // A null option means that none was given, and takes the first map without a message.
    engine::Log::Error("arena: option map must be a map id or a mode name, not " + option.dump());
  }
  return maps.maps.empty() ? "Map/0" : MapTemplate::TemplateName(maps.maps.front());
}

// An option that must be of one JSON kind; anything else is reported and the fallback used.
template <class T>
T Option(const engine::LaunchOptions& options, const char* key, T fallback) {
  if (!options.is_object() || !options.contains(key)) return fallback;
  const Json& v = options[key];
  // Any T other than bool is treated as a whole number, so a style of 2.5 or "2" is reported and
  // the fallback returned.
  bool fits = std::is_same_v<T, bool> ? v.is_boolean() : v.is_number_integer();
  if (fits) return v.get<T>();
  engine::Log::Error(std::string("arena: option ") + key + " must be " +
                     (std::is_same_v<T, bool> ? "true or false" : "a whole number") + ", not " + v.dump());
  return fallback;
}

void BuildArenaScene(engine::Scene& scene, const engine::LaunchOptions& options) {
  MapTemplate::EnsureRegistered();
  MapSet maps = MapTemplate::LoadAll();
  std::vector<MapStyle> styles = LoadStyles();
  engine::Camera* camera = ArenaStage::Setup(scene, styles);

  Json mapOption = options.is_object() && options.contains("map") ? options["map"] : Json();
  std::string templateName = MapTemplateFor(mapOption, maps);
  // A negative value stands for "not chosen" and leads to the map's own style below; an explicit 0
  // is kept.
  int styleId = Option(options, "style", -1);
  if (styleId < 0) {
    const MapDefinition* def = nullptr;
    // The choice above yields only a template name, so the definition is found again by comparing
    // names. A map without a definition in the list gets style 0.
    for (const MapDefinition& m : maps.maps)
      if (MapTemplate::TemplateName(m) == templateName) def = &m;
    styleId = def ? def->test : 0;
  }
  Map* map = ArenaStage::CreateMap(scene, templateName, ArenaStage::FindStyle(styles, styleId));
  if (!map) return;
  ArenaStage::FrameCamera(*camera, map->GetLevelBound());
  // The callback runs later, when the map may already be gone; it therefore holds a Ref and tests
  // it, not a plain pointer.
  if (Option(options, "markers", false)) {
    // Spawners hide their markers when they become active; show them again after that.
    scene.AtEndOfFrame([ref = engine::Ref<Map>(map)] {
      if (ref) SpawnPointMarker::ShowAllIn(ref->gameObject(), true);
    });
  }
}

Json ArenaCheck(engine::ScenarioContext& ctx) {
  return MapCheck::Run([&ctx](const Json& line) { ctx.Emit(line); });
}

}  // namespace

void BuildArena(engine::Scene& scene, const engine::LaunchOptions& options) {
  BuildArenaScene(scene, options);
}

void RegisterArenaScenes() {
  engine::Registry::RegisterScene("arena", BuildArenaScene);
  engine::Registry::RegisterScenario("arena-check", ArenaCheck);
}

// Returns 0 when all went well and 1 otherwise, as a process exit code would. A map that fails is
// counted and the rest are still drawn; only a missing folder or render device ends the run early.
int ScreenshotMaps(const std::string& dir) {
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    engine::Log::Error("screenshot-maps: cannot make folder " + dir + ": " + ec.message());
    return 1;
  }
  MapTemplate::EnsureRegistered();
  MapSet maps = MapTemplate::LoadAll();
  for (const std::string& e : maps.errors) engine::Log::Error(e);
  std::vector<MapStyle> styles = LoadStyles();
  auto device = engine::RenderDevice::CreateHeadless(1280, 720);
  if (!device) return 1;
  // Starts from the load errors, so one unreadable map makes the result 1 even if each picture was
  // written.
  int failures = static_cast<int>(maps.errors.size());
  for (const MapDefinition& def : maps.maps) {
    // The clock is global, so it is reset for each map; otherwise a map would start at the time
    // the one before it ended.
    engine::Time::Reset();
    engine::Scene scene("Map screenshot");
    engine::Camera* camera = ArenaStage::Setup(scene, styles);
    Map* map =
        ArenaStage::CreateMap(scene, MapTemplate::TemplateName(def), ArenaStage::FindStyle(styles, def.test));
    if (!map) {
      ++failures;
      continue;
    }
    ArenaStage::FrameCamera(*camera, map->GetLevelBound());
    // Let the weather fill the view and loose pieces settle.
    for (int i = 0; i < 45; ++i) scene.Tick(1.0f / 60.0f);
    engine::Renderer::DrawScene(scene, *device);
    // Takes the part after the last slash and cuts it at the first dot: "maps/castle.json" gives
    // "castle.png". Without a slash, npos + 1 wraps to 0 and the whole name is used. Two files
    // with the same stem would write to the same picture.
    std::string stem = def.file.substr(def.file.find_last_of('/') + 1);
    std::string path = dir + "/" + stem.substr(0, stem.find('.')) + ".png";
    if (!device->SaveScreenshot(path))
      ++failures;
    else
      engine::Log::Info("screenshot-maps: wrote " + path);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace game
