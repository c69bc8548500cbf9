/*
 * Builds the weather objects of all styles up front, switched off, and afterwards only changes
 * which one is active. Setup fills two parallel lists, style ids and their weathers. UseStyle
 * copies one style's entry into the current list, and RandomWeather, DisableWeather and current
 * work on that list alone.
 */
#include "game/arena/WeatherController.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/arena/WeatherEffect.h"

namespace game {

using engine::GameObject;
using engine::Ref;

WeatherController* WeatherController::Find(engine::Scene& scene) {
  return scene.FindObjectOfType<WeatherController>();
}

void WeatherController::Setup(const std::vector<MapStyle>& styles) {
  styleIds_.clear();
  styleWeathers_.clear();
  engine::Scene::BuildScope build(scene());
  for (const MapStyle& style : styles) {
    std::vector<Ref<GameObject>> list;
    for (const WeatherDefinition& w : style.weathers) {
      if (w.kind == "none") {
        list.emplace_back();  // clear skies
        continue;
      }
      GameObject* obj = scene().CreateGameObject("Weather " + style.name + " " + w.kind, &gameObject());
      obj->AddComponent<WeatherEffect>()->Configure(w);
      obj->SetActive(false);
      list.emplace_back(obj);
    }
    styleIds_.push_back(style.id);
    styleWeathers_.push_back(std::move(list));
  }
  UseStyle(styles.empty() ? 0 : styles.front().id);
}

void WeatherController::UseStyle(int styleId) {
  // Must come before the swap: DisableWeather reaches only the current list, so a weather still on
  // in the old one would stay on.
  DisableWeather();
  if (styleWeathers_.empty()) return;
  // An unknown id leaves this at 0, the first style; with duplicate ids the last match wins.
  size_t index = 0;
  for (size_t i = 0; i < styleIds_.size(); ++i)
    if (styleIds_[i] == styleId) index = i;
  weathers = styleWeathers_[index];
}

void WeatherController::RandomWeather() {
  // Only real weathers are drawn (entries may be empty); none, or weather switched off by the
  // graphics setting, means clear skies.
  std::vector<GameObject*> real;
  for (auto& w : weathers)
    if (GameObject* obj = w.get()) real.push_back(obj);
  // Comes before the early return, so the old weather goes off even when no new one is drawn.
  DisableWeather();
  if (real.empty() || !enabled) return;
  real[engine::Random::Range(0, static_cast<int>(real.size()))]->SetActive(true);
}

void WeatherController::DisableWeather() {
  for (auto& w : weathers)
    if (GameObject* obj = w.get()) obj->SetActive(false);
}

GameObject* WeatherController::current() const {
  for (const auto& w : weathers)
    if (GameObject* obj = w.get(); obj && obj->activeSelf()) return obj;
  return nullptr;
}

}  // namespace game
