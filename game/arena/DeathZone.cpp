/*
 * Moves a trigger zone along its up direction and reacts to the solid colliders inside it.
 * Contacts raise the sizzle volume, which the physics step keeps fading, and a collider that stays
 * is dissolved through the IDisintegrateable found on it or its parents.
 */
#include "game/arena/DeathZone.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/IDisintegrateable.h"

namespace game {

namespace {
constexpr float kVolumeFade = 0.05f;
constexpr float kHitVolume = 0.7f;
constexpr float kStayVolume = 0.2f;
constexpr int kHitParticles = 100;
}  // namespace

void DeathZone::Start() {
  _collider2D = GetComponent<engine::Collider2D>();
  // The sizzle loop runs silent; contacts turn it up and it fades back.
  if (sizzleSound && !sizzleSound->isPlaying()) sizzleSound->Play();
}

void DeathZone::PauseParticles() {
  if (sizzleParticleSystem) sizzleParticleSystem->Pause();
}

void DeathZone::FixedUpdate() {
  if (upSpeed != 0.0f) Rise(upSpeed * engine::Time::fixedDeltaTime() / engine::Time::kDefaultFixedDeltaTime);
  // Takes 5% off the volume per physics step: 0.7 becomes 0.665, then about 0.632.
  if (sizzleSound) sizzleSound->SetVolume(engine::Mathf::Lerp(sizzleSound->volume(), 0.0f, kVolumeFade));
}

void DeathZone::Rise(float step) {
  if (riseLimit > 0.0f) {
    if (_falling) step = -step;
    const float next = std::clamp(_risen + step, 0.0f, riseLimit);
    // Taking the step again from the clamped height stops the zone exactly at the limit: at 9.5 of
    // 10, a step of 1 moves it 0.5 and then the direction turns.
    step = next - _risen;
    if (next >= riseLimit) _falling = true;
    if (next <= 0.0f) _falling = false;
  }
  _risen += step;
  transform().SetPosition(transform().position() + transform().up() * step);
}

void DeathZone::OnTriggerEnter(engine::Collider2D& other) {
  if (other.isTrigger()) return;
  if (sizzleSound) sizzleSound->SetVolume(kHitVolume);
  if (sizzleParticleSystem) {
    sizzleParticleSystem->transform().SetPosition(other.transform().position());
    sizzleParticleSystem->Emit(kHitParticles);
  }
}

void DeathZone::OnTriggerStay(engine::Collider2D& other) {
  if (other.isTrigger()) return;
  // The larger value wins, so a fresh hit at 0.7 is not cut down to 0.2.
  if (sizzleSound) sizzleSound->SetVolume(std::max(sizzleSound->volume(), kStayVolume));
  if (auto* d = other.gameObject().GetComponentInParent<IDisintegrateable>(true)) d->Disintegrate(true);
}

}  // namespace game
