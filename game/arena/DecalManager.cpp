/*
 * Caps the number of decals by fading the oldest. Register appends to the queue and marks the
 * excess for fading, Update lowers the alpha of the marked ones and destroys them when their time
 * is up, and ClearDecals empties everything at once.
 */
#include "game/arena/DecalManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
engine::SpriteRenderer* DecalSprite(engine::GameObject& decal) {
  return decal.GetComponentInChildren<engine::SpriteRenderer>(true);
}
}  // namespace

void DecalManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void DecalManager::Register(engine::GameObject& decal) {
  // Entries whose decal is already gone must leave first, because StartFades dereferences each
  // entry it marks without checking it.
  Prune();
  decals_.push_back(Entry{&decal});
  StartFades();
}

int DecalManager::liveDecals() const {
  return static_cast<int>(
      std::count_if(decals_.begin(), decals_.end(), [](const Entry& e) { return e.decal && e.fadeLeft < 0.0f; }));
}

int DecalManager::decalCount() const {
  return static_cast<int>(std::count_if(decals_.begin(), decals_.end(), [](const Entry& e) { return bool(e.decal); }));
}

void DecalManager::Prune() {
  std::erase_if(decals_, [](const Entry& e) { return !e.decal; });
}

// The oldest decals not yet fading start to, until no more than `maxDecals` are left unfaded.
void DecalManager::StartFades() {
  // With a cap of 120 and 123 unfaded decals, the excess is 3, so the three oldest unfaded ones
  // start to fade. A negative cap counts as 0.
  int excess = liveDecals() - std::max(0, maxDecals);
  for (Entry& e : decals_) {
    if (excess <= 0) break;
    if (e.fadeLeft >= 0.0f) continue;
    e.fadeLeft = kFadeSeconds;
    if (engine::SpriteRenderer* s = DecalSprite(*e.decal)) e.alpha = s->color.a;
    --excess;
  }
}

void DecalManager::Update() {
  const float dt = engine::Time::deltaTime();
  for (Entry& e : decals_) {
    if (!e.decal || e.fadeLeft < 0.0f) continue;
    e.fadeLeft -= dt;
    if (e.fadeLeft <= 0.0f) {
      scene().Destroy(e.decal.get());
      // An emptied entry is left for Prune after the loop, since erasing it here would invalidate
      // the iteration.
      e.decal = nullptr;
      continue;
    }
    // Scales from the stored alpha, not the current one: a decal that began at 0.8 shows 0.4 with
    // 0.75 of 1.5 seconds left.
    if (engine::SpriteRenderer* s = DecalSprite(*e.decal)) s->color.a = e.alpha * (e.fadeLeft / kFadeSeconds);
  }
  Prune();
}

void DecalManager::ClearDecals() {
  // Decals sit on whatever they landed on, not under the manager: the registered ones go too.
  for (auto it = decals_.rbegin(); it != decals_.rend(); ++it)
    if (it->decal) engine::Destroy(it->decal.get());
  decals_.clear();
  // Walks a copy of the child list, so destroying objects cannot disturb the loop.
  std::vector<engine::Transform*> children = transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(&(*it)->gameObject());
  decalOrder = -1000;
}

}  // namespace game
