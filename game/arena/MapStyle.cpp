/*
 * Reads style files into MapStyle values: ground colours, a background with its silhouette layers,
 * and the weathers to draw from. Optional fields are read with the struct's own default as the
 * fallback, so a file needs to name only what differs. Kinds are checked against fixed lists while
 * loading. LoadFolder lets the first error through, so a single bad style stops the whole folder,
 * unlike MapSet, which collects errors.
 */
#include "game/arena/MapStyle.h"

#include <algorithm>

namespace game {

using engine::ContentError;
using engine::Json;
using engine::JsonReader;

namespace {

const char* const kLayerKinds[] = {"hills", "peaks", "trees", "towers", "dunes", "spikes", "clouds"};
const char* const kWeatherKinds[] = {"none", "rain", "snow", "leaves", "fog", "embers"};

// N is deduced from the array, so a kind added to either list is accepted without a change here.
template <size_t N>
bool OneOf(const std::string& v, const char* const (&list)[N]) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

SilhouetteLayerDefinition ReadLayer(const JsonReader& r) {
  SilhouetteLayerDefinition l;
  l.kind = r.String("kind");
  if (!OneOf(l.kind, kLayerKinds)) r.Fail("kind", "unknown silhouette kind \"" + l.kind + "\"");
  l.color = r.ColorValue("color");
  l.parallax = r.Float("parallax", l.parallax);
  l.baseY = r.Float("baseY", l.baseY);
  l.height = r.Float("height", l.height);
  l.spacing = r.Float("spacing", l.spacing);
  if (l.spacing < 2.0f) r.Fail("spacing", "must be at least 2");
  l.seed = r.Int("seed", l.seed);
  // The default depends on the kind read above: spikes hang unless the file says false, and other
  // kinds stand unless it says true.
  l.hanging = r.Bool("hanging", l.kind == "spikes");
  return l;
}

BackgroundDefinition ReadBackground(const JsonReader& r) {
  BackgroundDefinition b;
  b.skyTop = r.ColorValue("skyTop", b.skyTop);
  b.skyBottom = r.ColorValue("skyBottom", b.skyBottom);
  // An empty "sun" object is enough to show one, with the default place, radius and colour.
  if (r.Has("sun")) {
    JsonReader sun = r.Object("sun");
    b.hasSun = true;
    b.sunViewport = sun.Vec2("viewport", b.sunViewport);
    b.sunRadius = sun.Float("radius", b.sunRadius);
    b.sunColor = sun.ColorValue("color", b.sunColor);
  }
  for (const JsonReader& l : r.ArrayOrEmpty("layers")) b.layers.push_back(ReadLayer(l));
  return b;
}

WeatherDefinition ReadWeather(const JsonReader& r) {
  WeatherDefinition w;
  w.kind = r.String("kind");
  if (!OneOf(w.kind, kWeatherKinds)) r.Fail("kind", "unknown weather \"" + w.kind + "\"");
  w.rate = r.Float("rate", w.rate);
  // A rate of 0 is allowed.
  if (w.rate < 0.0f) r.Fail("rate", "must not be negative");
  w.color = r.ColorValue("color", w.color);
  w.wind = r.Float("wind", w.wind);
  return w;
}

}  // namespace

MapStyle MapStyle::FromJson(const Json& json, const std::string& file) {
  JsonReader top(json, file);
  if (!json.is_object()) top.Fail("", "expected an object");
  MapStyle s;
  s.id = top.Int("id");
  if (s.id < 0) top.Fail("id", "must not be negative");
  // A second reader, built once the id is known, adds the style to the messages that follow.
  JsonReader r(json, file + ": style " + std::to_string(s.id));
  s.name = r.String("name", "Style " + std::to_string(s.id));
  s.groundEdgeColor = r.ColorValue("groundEdgeColor", s.groundEdgeColor);
  s.groundFillColor = r.ColorValue("groundFillColor", s.groundFillColor);
  if (r.Has("background")) s.background = ReadBackground(r.Object("background"));
  for (const JsonReader& w : r.ArrayOrEmpty("weathers")) s.weathers.push_back(ReadWeather(w));
  return s;
}

std::vector<MapStyle> MapStyle::LoadFolder(const std::string& dir, const std::string& label) {
  std::vector<MapStyle> styles;
  for (const std::string& path : engine::Content::ListFiles(dir, ".json")) {
    std::string name = label + "/" + path.substr(path.find_last_of('/') + 1);
    MapStyle s = FromJson(engine::Content::LoadJson(path), name);
    // Compares with the styles already read, so the message can name the earlier holder of the id.
    for (const MapStyle& other : styles)
      if (other.id == s.id)
        throw ContentError(name + ": style " + std::to_string(s.id) +
                           ": id: duplicate id, also used by style \"" + other.name + "\"");
    styles.push_back(std::move(s));
  }
  // File order need not follow the ids. As ids are unique by now, the sorted order does not depend
  // on the file names.
  std::sort(styles.begin(), styles.end(), [](const MapStyle& a, const MapStyle& b) { return a.id < b.id; });
  return styles;
}

}  // namespace game
