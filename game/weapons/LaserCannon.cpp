/*
 * Fires a continuous beam in physics steps and draws it in frames. Use only sets isBeam;
 * FixedUpdate checks it with the holder and the ammunition, then runs BeamStep or, once, StopBeam.
 * BeamStep finds where the beam ends and stores it in _beamEnd, which Update uses to place the
 * line, the impact particles and the struggle sound. Whether the line's object is active serves as
 * the record of the beam being on.
 */
#include "game/weapons/LaserCannon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kBeamLength = 2000.0f;
// The end used for drawing when nothing is hit; the search itself reaches kBeamLength.
constexpr float kMissLength = 1000.0f;
constexpr float kSteadyDrag = 1000.0f;
constexpr float kSteadyMass = 5.0f;

// BeamStep calls these every physics step, so something already running must be left alone rather
// than started again.
void StartIfIdle(engine::ParticleSystem* p) {
  if (p && !p->isEmitting()) p->Play();
}
void StartIfIdle(engine::AudioSource* s) {
  if (s && !s->isPlaying()) s->Play();
}
}  // namespace

float LaserCannon::lazerDuration() { return ParameterValue(WeaponParameterType::LaserTime); }

void LaserCannon::Awake() {
  BaseGun::Awake();
  if (!_cameraImpulseSource) _cameraImpulseSource = _cameraImpulse;
  // The body's own values must be saved before StopBeam below, which writes _mass and _angularDrag
  // back to it.
  if (weaponBody) {
    _mass = weaponBody->mass();
    _angularDrag = weaponBody->angularDrag();
  }
  StopBeam();
}

void LaserCannon::Use(bool isPress) { isBeam = isPress; }

void LaserCannon::UnEquip() {
  StopBeam();
  BaseGun::UnEquip();
  // Without this, a trigger held while the cannon was dropped would fire it as soon as it was
  // equipped again.
  isBeam = false;
}

void LaserCannon::StopBeam() {
  // Read before the line is switched off, so that beamEnd plays only when a beam was really on and
  // stopping an idle cannon makes no such sound.
  const bool wasOn = laserLine && laserLine->gameObject().activeSelf();
  if (originParticles) originParticles->Stop();
  if (impactParticles) impactParticles->Stop();
  if (beamSound) beamSound->Stop();
  if (struggleSound) struggleSound->Stop();
  if (laserLine) laserLine->gameObject().SetActive(false);
  if (beamEnd && wasOn) beamEnd->Play();
  if (weaponBody) {
    weaponBody->SetMass(_mass);
    weaponBody->SetAngularDrag(_angularDrag);
  }
}

void LaserCannon::ShowSights(bool show) {
  if (laserPointers) laserPointers->SetActive(show);
  if (lights) lights->SetActive(show);
}

void LaserCannon::FixedUpdate() {
  Weapon::FixedUpdate();
  // Running out of ammunition ends the beam even with the trigger held. StopBeam then turns the
  // line off, so the next steps do not call it again.
  if (isBeam && equipped && currentAmmo > 0.0f)
    BeamStep();
  else if (laserLine && laserLine->gameObject().activeSelf())
    StopBeam();
  if (!equipped) {
    if (laserPointers) laserPointers->SetActive(false);
    return;
  }
  // Ready: the sights come back (with their sound) once, and not while the beam is on.
  const bool hidden = !laserPointers || !laserPointers->activeSelf();
  // The hidden test keeps readySound from repeating each step. An empty cannon keeps its sights
  // off, as does one whose trigger is still held.
  if (_beamCooldownTill < engine::Time::time() && hidden && currentAmmo != 0.0f && !isBeam) {
    ShowSights(true);
    if (readySound) readySound->Play();
  }
}

void LaserCannon::BeamStep() {
  ++beamSteps_;
  StartIfIdle(originParticles.get());
  StartIfIdle(impactParticles.get());
  StartIfIdle(beamSound.get());
  StartIfIdle(struggleSound.get());
  if (laserLine) laserLine->gameObject().SetActive(true);
  ShowSights(false);
  if (weaponBody) {
    weaponBody->SetAngularDrag(kSteadyDrag);
    weaponBody->SetAngularVelocity(0.0f);
    weaponBody->SetMass(kSteadyMass);
  }
  if (_cameraImpulseSource) _cameraImpulseSource->GenerateImpulse();
  SetCurrentAmmo(currentAmmo - 1.0f);
  const Vector2 up = transform().up();
  const Vector2 muzzle = MuzzlePosition();
  // The kick goes through the cannon's own Impact as a record with zero damage, pushing at the
  // muzzle against the firing direction; a recoil of 10 gives a push of length 10.
  Impact(MakeDamageInformation("beam kick", 0.0f, engine::Vector3(-up * recoil()), engine::Vector3(muzzle)),
         nullptr);

  // The first thing along the beam that is neither the cannon nor any part of its holder.
  SpiderController* holder = Spider();
  // The default beamWidth of 3 gives a radius of 0.1. The sweep starts one radius ahead, so the
  // circle's rear edge sits at the muzzle.
  const float radius = beamWidth / 30.0f;
  engine::RaycastHit2D first;
  // The first accepted hit wins, so this relies on the hits coming in order of distance.
  for (const engine::RaycastHit2D& h :
       engine::Physics2D::CircleCastAll(muzzle + up * radius, radius, up, kBeamLength, laserColliderLayers)) {
    if (!h.collider || h.collider->isTrigger()) continue;
    if (&h.collider->gameObject() == &gameObject() || WeaponTargets::IsPartOf(*h.collider, holder)) continue;
    first = h;
    break;
  }
  if (!first.collider) {
    _beamEnd = muzzle + up * kMissLength;
    return;
  }
  // The beam stops at whatever it meets, even when that cannot be damaged.
  _beamEnd = first.point;
  engine::Collider2D& c = *first.collider;
  IDamageable* target = WeaponTargets::DamageableAbove(c.gameObject());
  if (!target) return;
  // The step count in the id makes each physics step a new hit, so a target held in the beam is
  // not taken for one already hurt.
  auto info = MakeDamageInformation(
      "beam" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "#" + std::to_string(beamSteps_),
      static_cast<float>(damage()), engine::Vector3(up * beamPower),
      engine::Vector3(c.ClosestPoint(transform().position())));
  info->tear = true;
  info->source = holder ? DamageInformation::DamageSource::Spider : DamageInformation::DamageSource::None;
  target->Damage(info, holder);
  if (killSound && !killSound->isPlaying() && WeaponTargets::FighterOf(c.gameObject())) {
    killSound->SetPitch(engine::Random::Range(0.8f, 1.2f));
    killSound->Play();
  }
}

void LaserCannon::Update() {
  BaseGun::Update();
  if (!laserLine) return;
  laserLine->startWidth = laserLine->endWidth = beamWidth;
  // The start follows the muzzle every frame, while the end stays where the last beam step put it.
  laserLine->SetPositions({MuzzlePosition(), _beamEnd});
  if (impactParticles) impactParticles->transform().SetPosition(_beamEnd);
  if (struggleSound) struggleSound->transform().SetPosition(_beamEnd);
}

}  // namespace game
