/*
 * Maps each effect to its particle system and keeps the shield flag and play counts beside it.
 * Play and Stop update that state before looking up the system, so it stays right even when no
 * particle system is assigned.
 */
#include "game/fighter/SpiderParticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

engine::ParticleSystem* SpiderParticle::Of(Effect effect) const {
  switch (effect) {
    case Effect::Shield:
      return shieldParticle.get();
    case Effect::Freeze:
      return freezeParticle.get();
    case Effect::Heal:
      return healParticle.get();
  }
  return nullptr;
}

void SpiderParticle::Play(Effect effect) {
  if (effect == Effect::Shield) shield_ = true;
  if (effect == Effect::Freeze) ++freezes_;
  if (effect == Effect::Heal) ++heals_;
  engine::ParticleSystem* ps = Of(effect);
  if (!ps) return;
  // The object must be active before Play, as an inactive one shows no particles; Stop leaves it
  // active.
  ps->gameObject().SetActive(true);
  // A second heal or freeze while one shows starts it over.
  if (effect != Effect::Shield) ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  ps->Play();
}

void SpiderParticle::Stop(Effect effect) {
  if (effect == Effect::Shield) shield_ = false;
  if (engine::ParticleSystem* ps = Of(effect))
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace game
