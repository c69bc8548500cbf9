/*
 * Turns particle collisions into damage records and keeps the particles from colliding with the
 * firing weapon and its holder. Start and SetHolder both rebuild the pass-through list, so it
 * follows a change of hands. OnParticleCollision plays a sound, gathers the collision events and
 * sends one record per delivery to the target found above the object hit.
 */
#include "game/weapons/DamageOnParticle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/IDamageable.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/Weapon.h"

namespace game {

void DamageOnParticle::Start() {
  if (!_part) _part = GetComponent<engine::ParticleSystem>();
  collisionEvents.clear();
  if (!firedBy) firedBy = GetComponentInParent<Weapon>(true);
  RefreshPassThrough();
}

void DamageOnParticle::SetHolder(engine::GameObject* holder) {
  holder_ = holder;
  RefreshPassThrough();
}

void DamageOnParticle::SetHolderOfAll(engine::GameObject& weapon, engine::GameObject* holder) {
  for (DamageOnParticle* d : weapon.GetComponentsInChildren<DamageOnParticle>(true)) d->SetHolder(holder);
}

void DamageOnParticle::RefreshPassThrough() {
  // SetHolder may run before Start has filled _part and firedBy, so both are looked up here when
  // unset.
  engine::ParticleSystem* ps = _part ? _part.get() : GetComponent<engine::ParticleSystem>();
  if (!ps) return;
  Weapon* weapon = firedBy ? firedBy.get() : GetComponentInParent<Weapon>(true);
  auto& through = ps->collision.passThrough;
  // Rebuilt from nothing, so a former holder no longer lets the particles through.
  through.clear();
  if (weapon) through.emplace_back(&weapon->gameObject());
  if (holder_) through.push_back(holder_);
}

void DamageOnParticle::OnParticleCollision(engine::GameObject& other) {
  if (ignore && ignore.get() == &other) return;
  if (!hitSounds.empty()) {
    // The upper bound is exclusive, so the index stays within the list. The sound comes before the
    // target tests and is also heard on things that take no damage.
    auto& s = hitSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hitSounds.size())))];
    if (s) s->Play();
  }
  if (!_part) return;
  int k = _part->GetCollisionEvents(other, collisionEvents);
  if (k <= 0) return;
  IDamageable* target = other.GetComponentInParent<IDamageable>();
  if (!target) return;
  // Only an equipped weapon spares its holder. Once it is not equipped, that fighter can be hurt
  // too, yet is still named as attacker below while ownerWeaponManager is set.
  SpiderController* holder = firedBy && firedBy->ownerWeaponManager && firedBy->equipped
                                 ? firedBy->ownerWeaponManager->spiderController.get()
                                 : nullptr;
  if (holder && other.GetComponentInParent<SpiderController>(true) == holder) return;
  const engine::ParticleCollisionEvent& first = collisionEvents.front();
  auto info =
      MakeDamageInformation(std::to_string(reinterpret_cast<uintptr_t>(this)), damage,
                            engine::Vector3(first.velocity.normalized() * force * static_cast<float>(k)),
                            engine::Vector3(first.intersection));
  info->tear = isTear;
  SpiderController* attacker =
      firedBy && firedBy->ownerWeaponManager ? firedBy->ownerWeaponManager->spiderController.get() : nullptr;
  target->Damage(info, attacker);
  if (other.CompareTag("PlayerRigidbody") && !hit.empty())
    if (engine::GameObject* burst =
            scene().Instantiate(hit, other.transform().position(), other.transform().rotation(), &other))
      if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) ps->Play();
}

}  // namespace game
