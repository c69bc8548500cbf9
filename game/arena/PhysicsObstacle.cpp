/*
 * Turns hits into impulses on a rigid body, brakes its spin on the ground, switches a rolling
 * sound and runs a timed removal. Impact and Damage both end in Push, which remembers each record
 * so that it acts once. Disintegrate sets _dissolving, which silences the sound and ends the
 * braking, and Delete follows after kDeleteDelay.
 */
#include "game/arena/PhysicsObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/PhaseInEffect.h"

namespace game {

void PhysicsObstacle::Start() {
  if (!_phaseInEffect) _phaseInEffect = GetComponentInChildren<PhaseInEffect>();
  if (!_rigidbody2D) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
}

bool PhysicsObstacle::OnGround() const {
  return _rigidbody2D && _rigidbody2D->IsTouchingLayers(engine::LayerMask::GetMask("World", "DynamicWorld"));
}

void PhysicsObstacle::Update() {
  engine::AudioSource* roll = rollSound.get();
  if (!roll || !_rigidbody2D) return;
  const bool rolling = !_dissolving && std::fabs(_rigidbody2D->angularVelocity()) > kRollSpin && OnGround();
  // Acts only when the sound's state differs from the wanted one, so Play is not called again on
  // each rolling frame.
  if (rolling && !roll->isPlaying())
    roll->Play();
  else if (!rolling && roll->isPlaying())
    roll->Stop();
}

void PhysicsObstacle::FixedUpdate() {
  if (rollingResistance <= 0.0f || _dissolving || !_rigidbody2D) return;
  const float spin = _rigidbody2D->angularVelocity();
  if (spin == 0.0f || !OnGround()) return;
  // A steady brake on the spin, never past a standstill; the ground's friction passes it on to
  // the roll, so the barrel comes to rest in a few seconds instead of rolling on.
  const float brake = rollingResistance * engine::Time::fixedDeltaTime();
  // With a resistance of 60 and a step of 0.02 s the brake is 1.2: a spin of -10 becomes -8.8, and
  // one of 0.5 becomes 0 instead of reversing.
  _rigidbody2D->SetAngularVelocity(std::fabs(spin) <= brake ? 0.0f : spin - std::copysign(brake, spin));
}

void PhysicsObstacle::Push(const DamageInformationPtr& info) {
  if (!info || !_rigidbody2D) return;
  // A blast reaching several of its colliders pushes once.
  std::erase_if(_pushedBy, [](const std::weak_ptr<DamageInformation>& w) { return w.expired(); });
  // The list holds weak references, so it keeps no record alive; expired ones were dropped above,
  // which also stops it growing.
  for (const auto& w : _pushedBy)
    if (w.lock() == info) return;
  _pushedBy.push_back(info);
  _rigidbody2D->AddForceAtPosition({info->force.x, info->force.y}, {info->point.x, info->point.y},
                                   engine::ForceMode2D::Impulse);
}

void PhysicsObstacle::Impact(const DamageInformationPtr& info, SpiderController*) { Push(info); }
void PhysicsObstacle::Damage(const DamageInformationPtr& info, SpiderController*) { Push(info); }

void PhysicsObstacle::Disintegrate(bool /*isStatic*/) {
  // The flag lets repeated calls through only once, so a single Delete is scheduled.
  if (indestructible || _dissolving) return;
  _dissolving = true;
  if (_phaseInEffect) _phaseInEffect->StartDissolve(kDissolveSpeed);
  if (_rigidbody2D) _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
  Invoke("Delete", kDeleteDelay, [this] { Delete(); });
}

void PhysicsObstacle::Delete() {
  engine::GameObject* root = rootObject ? rootObject.get() : &gameObject();
  if (engine::GameObject* tracker = root->FindChild("Tracker")) tracker->transform().SetParent(nullptr, true);
  scene().Destroy(root);
}

}  // namespace game
