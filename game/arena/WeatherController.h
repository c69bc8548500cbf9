#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/arena/MapStyle.h"

namespace game {

/// The scene's weather: a list of weather objects (entries may be empty, meaning clear skies)
/// of which at most one is on. Each style brings its own list; `UseStyle` swaps it in.
class WeatherController : public engine::Component {
 public:
  /// The weathers `RandomWeather` draws from (the current style's).
  std::vector<engine::Ref<engine::GameObject>> weathers;

  /// The first active controller of the scene, or null.
  static WeatherController* Find(engine::Scene& scene);

  /// Builds one weather object per weather of every style, all off.
  void Setup(const std::vector<MapStyle>& styles);
  /// Makes the weathers of the style with this id the current list (unknown ids use the first
  /// style's), switching every weather off.
  void UseStyle(int styleId);
  /// Weather is drawn at all (the graphics setting turns it off at its lowest level).
  static inline bool enabled = true;

  /// Switches on exactly one weather drawn uniformly from the list's non-empty entries, all
  /// others off; with no such entry, or while weather is not `enabled`, all stay off.
  void RandomWeather();
  /// Switches every weather off.
  void DisableWeather();
  /// The weather object now on, or null.
  engine::GameObject* current() const;

  void Awake() override { DisableWeather(); }
  bool wantsUpdates() const override { return false; }

 private:
  std::vector<int> styleIds_;
  std::vector<std::vector<engine::Ref<engine::GameObject>>> styleWeathers_;
};

}  // namespace game
