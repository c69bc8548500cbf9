/*
 * Fires a weapon whose shot is a timed coroutine: the aiming line widens over fixed steps, then
 * the shot spends ammo, draws its line, tests for hits and starts the reload. Shoot and UnEquip
 * both stop the running sequence through the `shoot` handle, so at most one charge runs per gun.
 * The aiming line's width doubles as the charge state, so the resting width is saved in Awake and
 * put back when the shot fires and when the gun changes hands.
 */
#include "game/weapons/XGun.h"

#include <cmath>
#include <unordered_set>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/LaserPointer.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Vector2;

float XGun::chargeDuration() { return ParameterValue(WeaponParameterType::XGunChargeDuration); }

void XGun::Awake() {
  SingleShotGunReload::Awake();
  if (!renderLaser && laserPointer) renderLaser = laserPointer->GetComponent<engine::LineRenderer>();
  // Must be read before the first charge widens the line; every later reset goes back to this
  // value.
  if (renderLaser) baseSizeLaser = renderLaser->widthMultiplier;
  DisableLaserPointer();
}

void XGun::SetProperty() {
  SetCurrentAmmo(static_cast<float>(MAXAmmo()));
  SetLaserSize();
}

void XGun::SetLaserSize() {
  if (renderLaser)
    if (auto* pointer = renderLaser->GetComponent<LaserPointer>()) pointer->maxDistance = distanceRange;
}

void XGun::Equip(WeaponManager* weaponManager) {
  SingleShotGunReload::Equip(weaponManager);
  if (renderLaser) renderLaser->widthMultiplier = baseSizeLaser;
  if (magLight) magLight->SetActive(true);
  Reload();
}

void XGun::UnEquip() {
  SingleShotGunReload::UnEquip();
  // Stopping here also cancels a charge in progress. Ammo is spent after the charge, so a
  // cancelled one costs nothing.
  if (shoot) StopSequence(shoot);
  shoot = {};
  if (renderLaser) renderLaser->widthMultiplier = baseSizeLaser;
  DisableLaserPointer();
  if (magLight) magLight->SetActive(false);
}

void XGun::Reload() {
  SingleShotGunReload::Reload();
  holdOffset = _baseOffset;
}

void XGun::Shoot() {
  if (shoot) StopSequence(shoot);
  shoot = StartSequence(ChargeAndShoot());
}

engine::Sequence XGun::ChargeAndShoot() {
  _loaded = false;
  if (preSound) preSound->Play();
  float w = renderLaser ? renderLaser->widthMultiplier : baseSizeLaser;
  // A missing or zero charge time shoots at once rather than dividing by zero.
  const float charge = chargeDuration();
  if (charge > 0.0f) {
    // The step is worked out from the current width, so a charge restarted halfway still takes the
    // full time. From width 1 with a 1 s charge and 0.02 s steps it is 4 / 1 * 0.02 = 0.08, about
    // 50 steps.
    const float step = std::fabs(kFullCharge - w) / charge * engine::Time::fixedDeltaTime();
    // Without the test on step, a fixed step of zero would keep this loop waiting forever.
    while (w < kFullCharge && step > 0.0f) {
      w += step;
      if (renderLaser) renderLaser->widthMultiplier = w;
      co_await engine::WaitFixedStep();
    }
    co_await engine::WaitSeconds(0.1f);
  }

  if (renderLaser) renderLaser->widthMultiplier = baseSizeLaser;
  ShakeCamera();
  ConsumeAmmo(1);
  // Counted before HitTest, which builds the shot's damage id from this number.
  ++shotsFired_;
  ++projectilesFired_;
  engine::GameObject* line = shotEffect.empty()
                                 ? nullptr
                                 : scene().Instantiate(shotEffect, engine::Json{{"length", distanceRange}},
                                                       MuzzlePosition(), transform().rotation());
  shotLine_ = line;
  if (line)
    for (auto* p : line->GetComponentsInChildren<engine::ParticleSystem>()) p->Play();
  if (shootSound) shootSound->Play();
  HitTest();
  Recoil();
  StartReload();
  co_await engine::WaitFixedStep();

  // The shot's line thins out and goes.
  engine::LineRenderer* drawn =
      shotLine_ ? shotLine_->GetComponentInChildren<engine::LineRenderer>() : nullptr;
  // Loses one unit of width per fixed step, so a line of width 3 is gone after three. shotLine_ is
  // tested again after each wait because drawn is a bare pointer into that object's tree.
  while (shotLine_ && drawn && drawn->widthMultiplier > 0.0f) {
    drawn->widthMultiplier -= 1.0f;
    co_await engine::WaitFixedStep();
  }
  if (shotLine_) shotLine_->SetActive(false);
  // Clears the handle so that the next Shoot or UnEquip does not try to stop a finished sequence.
  shoot = {};
}

void XGun::HitTest() {
  const Vector2 up = transform().up();
  const Vector2 muzzle = MuzzlePosition();
  SpiderController* holder = Spider();
  // One id for all targets of this shot, made of the gun's address and the shot number: the third
  // shot's id ends in "#3".
  const std::string id =
      "xgun" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "#" + std::to_string(shotsFired_);
  std::unordered_set<const void*> done;
  lastShotTargets_ = 0;
  for (const engine::RaycastHit2D& h : engine::Physics2D::RaycastAll(muzzle, up, distanceRange, layerMask)) {
    if (!h.collider) continue;
    // Made before the filters below, so walls and colliders that take no damage show an impact
    // too.
    if (!impactEffect.empty()) scene().Instantiate(impactEffect, h.point, transform().rotation());
    engine::Collider2D& c = *h.collider;
    if (&c.gameObject() == &gameObject() || WeaponTargets::IsPartOf(c, holder)) continue;
    IDamageable* target = WeaponTargets::DamageableAbove(c.gameObject());
    if (!target) continue;
    // A fighter is one target however many of its limbs lie on the line.
    SpiderController* fighter = WeaponTargets::FighterOf(c.gameObject());
    // Targets without a fighter are keyed by their own damageable, so several colliders under one
    // damageable also count once.
    const void* key = fighter ? static_cast<const void*>(fighter) : static_cast<const void*>(target);
    if (!done.insert(key).second) continue;
    auto info = MakeDamageInformation(id, static_cast<float>(damage()), engine::Vector3(up * force),
                                      engine::Vector3(h.point));
    info->tear = true;
    info->source = holder ? DamageInformation::DamageSource::Spider : DamageInformation::DamageSource::None;
    ++lastShotTargets_;
    target->Damage(info, holder);
  }
}

}  // namespace game
