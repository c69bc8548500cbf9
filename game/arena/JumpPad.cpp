/*
 * Launches a main body that touches the pad: it filters the contact, stops the body, attaches the
 * trail, then sends an impact without damage and starts the cool-down. Enter and stay contacts
 * both end in TryLaunch, so a body resting on the pad is flung again once the cool-down is over.
 */
#include "game/arena/JumpPad.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/IDamageable.h"

namespace game {

namespace {
bool PassesOverPad(int layer) {
  return engine::LayerMask::GetMask({"Weapon", "Pickup", "EnergyField"}).Contains(layer);
}
}  // namespace

void JumpPad::TryLaunch(engine::Collider2D& other) {
  if (other.isTrigger() || engine::Time::time() < _readyAt) return;
  if (PassesOverPad(other.layer())) return;
  auto* target = other.gameObject().GetComponent<IDamageable>();
  if (!target || !target->IsMain()) return;

  engine::Rigidbody2D* body = other.attachedRigidbody();
  // Without this a fast fall would eat into the launch, and a rising body would fly higher.
  if (body) body->SetVelocity(engine::Vector2::zero());
  const engine::Vector2 at = body ? body->position() : other.transform().position();
  if (!trailParticles.empty())
    if (engine::GameObject* trail =
            scene().Instantiate(trailParticles, at, transform().rotation(), &other.gameObject()))
      if (auto* ps = trail->GetComponent<engine::ParticleSystem>()) ps->Play();

  auto info = MakeDamageInformation("JumpPad", 0.0f, engine::Vector3(transform().up() * force),
                                    engine::Vector3(at));
  info->source = DamageInformation::DamageSource::Trap;
  target->Impact(info, nullptr);

  if (impulseSource) impulseSource->GenerateImpulse();
  if (jumpAudio) jumpAudio->Play();
  // After a launch at 10.0 the pad refuses until 10.5 and accepts at exactly 10.5.
  _readyAt = engine::Time::time() + kCooldown;
  ++_launches;
}

}  // namespace game
