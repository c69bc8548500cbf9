#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace game {

/// One band of background silhouettes (hills, peaks, trees, towers...) that scrolls with the
/// camera at `parallax` (0 = fixed to the screen, 1 = fixed to the world).
struct SilhouetteLayerDefinition {
  std::string kind = "hills";  ///< hills, peaks, trees, towers, dunes, spikes, clouds
  engine::Color color = engine::Color::black();
  float parallax = 0.3f;
  float baseY = -60.0f;   ///< world height of the band's foot
  float height = 60.0f;   ///< tallest feature, world units
  float spacing = 40.0f;  ///< mean distance between features
  int seed = 1;
  bool hanging = false;  ///< grows down from a ceiling at baseY (cave spikes)
};

/// The sky behind an arena: a vertical gradient, an optional sun or moon, and silhouettes.
struct BackgroundDefinition {
  engine::Color skyTop = engine::Color::FromHex(0x6FA8DC);
  engine::Color skyBottom = engine::Color::FromHex(0xD9ECF7);
  bool hasSun = false;
  engine::Vector2 sunViewport{0.75f, 0.75f};  ///< place on the screen, 0..1 from bottom-left
  float sunRadius = 18.0f;
  engine::Color sunColor = engine::Color::FromHex(0xFFF3C4);
  std::vector<SilhouetteLayerDefinition> layers;
};

/// A weather effect the weather controller may switch on for a style.
struct WeatherDefinition {
  std::string kind = "none";  ///< none, rain, snow, leaves, fog, embers
  float rate = 60.0f;         ///< particles per second over the view
  engine::Color color = engine::Color::white();
  float wind = 0.0f;  ///< sideways drift, units/s
};

/// The look of an arena: ground colours, plus the background and weathers that go with it. The
/// id is also the id of its background.
struct MapStyle {
  int id = 0;
  std::string name;
  engine::Color groundEdgeColor = engine::Color::black();
  engine::Color groundFillColor = engine::Color::black();
  BackgroundDefinition background;
  std::vector<WeatherDefinition> weathers;

  /// Reads one style file; errors name the file, the style and the field.
  static MapStyle FromJson(const engine::Json& json, const std::string& file);
  /// Every style file of a folder, sorted by id. Throws on the first bad file or a repeated id.
  static std::vector<MapStyle> LoadFolder(const std::string& dir, const std::string& label);
};

}  // namespace game
