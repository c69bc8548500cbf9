/*
 * Builds one background object per style up front and afterwards only switches them on and off.
 * The style id is the index into the list, so showing, hiding and asking for the current one all
 * walk the same entries.
 */
#include "game/arena/BackgroundManager.h"

#include "engine/core/Scene.h"
#include "game/arena/SilhouetteBand.h"
#include "game/arena/SkyBackdrop.h"

namespace game {

using engine::GameObject;

BackgroundManager* BackgroundManager::Find(engine::Scene& scene) {
  return scene.FindObjectOfType<BackgroundManager>();
}

GameObject* BackgroundManager::CreateBackground(engine::Scene& scene, const MapStyle& style,
                                                GameObject* parent) {
  engine::Scene::BuildScope build(scene);
  GameObject* root = scene.CreateGameObject("Background " + style.name, parent);
  root->AddComponent<SkyBackdrop>()->look = style.background;
  // Bands count up from -900 in list order, so a later, nearer layer draws over the ones before
  // it.
  int order = -900;
  for (const SilhouetteLayerDefinition& layer : style.background.layers) {
    GameObject* band = scene.CreateGameObject(layer.kind, root);
    auto* r = band->AddComponent<SilhouetteBand>();
    r->Build(layer);
    r->sortingOrder = order++;  // listed far to near
  }
  return root;
}

void BackgroundManager::Setup(const std::vector<MapStyle>& styles) {
  bgs.clear();
  for (const MapStyle& style : styles) {
    // The list grows to fit the largest id: styles 0 and 3 give four entries, with 1 and 2 left
    // empty.
    if (style.id >= static_cast<int>(bgs.size())) bgs.resize(style.id + 1);
    GameObject* bg = CreateBackground(scene(), style, &gameObject());
    bg->SetActive(false);
    bgs[style.id] = bg;
  }
}

void BackgroundManager::LoadBackground(int id) {
  if (bgs.empty()) return;
  // Only ids outside the list fall back to 0; an id inside it whose entry is empty turns all the
  // others off and shows nothing.
  if (id < 0 || id >= static_cast<int>(bgs.size())) id = 0;
  for (int i = 0; i < static_cast<int>(bgs.size()); ++i)
    if (GameObject* bg = bgs[i].get()) bg->SetActive(i == id);
}

void BackgroundManager::RemoveBackground() {
  for (auto& bg : bgs)
    if (GameObject* obj = bg.get()) obj->SetActive(false);
}

int BackgroundManager::currentIndex() const {
  for (int i = 0; i < static_cast<int>(bgs.size()); ++i)
    if (GameObject* bg = bgs[i].get(); bg && bg->activeSelf()) return i;
  return -1;
}

}  // namespace game
