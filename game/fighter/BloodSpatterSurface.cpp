/*
 * Turns particle hits into blood decals and splash sounds. For each collision callback the first
 * hit point is looked up in BloodDecalSpots: a spot in range is grown, otherwise a random template
 * is placed on the object that was hit. Either way the decal takes the particle system's colour.
 */
#include "game/fighter/BloodSpatterSurface.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/DecalManager.h"
#include "game/fighter/BloodDecalSpot.h"
#include "game/fighter/TemplateScales.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kSoundSpacing = 0.15f;

void Tint(engine::GameObject& decal, engine::Color color) {
  if (auto* sprite = decal.GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->color = color;
}
}  // namespace

void BloodSpatterSurface::Start() {
  if (!_part) _part = GetComponent<engine::ParticleSystem>();
  collisionEvents.clear();
  DecalManager* decals = DecalManager::Instance();
  _container = decals ? &decals->gameObject() : nullptr;
  if (!spatter.empty()) {
    // The first template's scale is the base size decals grow from.
    if (const Vector2* scale = scene().System<TemplateScales>().ScaleOf(spatter.front())) _baseSize = *scale;
  }
}

engine::Color BloodSpatterSurface::StartColor() const {
  return _part ? _part->main.startColor.colorMax : engine::Color::red();
}

void BloodSpatterSurface::OnParticleCollision(engine::GameObject& other) {
  if (!_part || _part->GetCollisionEvents(other, collisionEvents) <= 0) return;
  // Only the first event is used, so one callback makes or grows at most one decal.
  Vector2 p = collisionEvents.front().intersection;
  BloodDecalSpots& spots = scene().System<BloodDecalSpots>();
  BloodDecalSpot* near = spots.Oldest(p, spatterSpacing);
  float now = engine::Time::time();
  // The sound comes before the decal choice, so it plays for new and grown decals alike, at most
  // once per 0.15 time units for this component.
  if (now > _soundCooldown && !audioSources.empty()) {
    _soundCooldown = now + kSoundSpacing;
    auto& s =
        audioSources[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioSources.size())))];
    if (s) s->Play();
  }
  if (!near) {
    if (spatter.empty()) return;
    const std::string& which =
        spatter[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spatter.size())))];
    engine::GameObject* decal = scene().Instantiate(which, p, 0.0f);
    if (!decal) return;
    // Parented to what was hit, so the decal follows a moving body. Position, rotation and scale
    // are set after this, which makes the local scale relative to that parent.
    decal->transform().SetParent(&other.transform(), true);
    decal->transform().SetPosition(p);
    decal->transform().SetRotation(static_cast<float>(engine::Random::Range(1, 360)));
    decal->transform().SetLocalScale(Vector2::one() * splatterSize * engine::Random::Range(0.8f, 1.2f));
    Tint(*decal, StartColor());
    // A spot kept while the decal was being created was filed before it had this parent, place and
    // scale; refreshing files it again with its age unchanged.
    if (auto* spot = decal->GetComponent<BloodDecalSpot>()) spots.Refresh(*spot);  // now placed
    if (DecalManager* decals = DecalManager::Instance()) decals->Register(*decal);
    return;
  }
  engine::GameObject& decal = near->gameObject();
  // Only x is compared, and before growing. With base size 5 the limit is 10: a decal at 9.8 still
  // grows to 10.3, then stops.
  if (decal.transform().localScale().x < 2.0f * _baseSize.x) {
    decal.transform().SetLocalScale(decal.transform().localScale() + _baseSize * 0.1f);
    Tint(decal, StartColor());
    spots.Refresh(*near);  // it reaches further now
  }
}

}  // namespace game
