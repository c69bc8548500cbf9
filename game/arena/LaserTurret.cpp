#include "game/arena/LaserTurret.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/IDamageable.h"
#include "game/fighter/SpiderController.h"

namespace game {

namespace {
// Record names unique across every turret: a fighter takes one hit per record name a frame,
// so two turrets on it in one frame must not share one.
std::string NextRecordId(const char* what) {
  static unsigned long long next = 0;
  return std::string("LaserTurret ") + what + " " + std::to_string(next++);
}
}  // namespace

engine::Vector2 LaserTurret::BeamStart() const {
  return startRaycastPoint ? startRaycastPoint->transform().position() : transform().position();
}

engine::RaycastHit2D LaserTurret::Measure() {
  const engine::Vector2 down = -transform().up();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(BeamStart(), down, kRayLength, hitLayerMask);
  _measured = true;
  _blocked = static_cast<bool>(hit);
  _beamEnd = hit ? hit.point : transform().position() + down * maxLaserDistance;
  return hit;
}

void LaserTurret::FixedUpdate() {
  if (!isStart) {
    DealBurn({}, _beamEnd);
    return;
  }
  engine::RaycastHit2D hit = Measure();
  if (hit && hit.transform().gameObject().GetComponentInParent<IDamageable>())
    Burn(hit.transform().gameObject(), hit.point);
  else
    DealBurn({}, _beamEnd);
}

bool LaserTurret::Burning(engine::GameObject& hit, engine::Component* fighter) const {
  if (!_burnTarget) return false;
  return _burnTarget.get() == &hit || (fighter && _burnFighter.get() == fighter);
}

void LaserTurret::Burn(engine::GameObject& hit, engine::Vector2 point) {
  IDamageable* damageable = hit.GetComponentInParent<IDamageable>();
  engine::Component* fighter = damageable->Spider();
  // Whatever was burning before the beam moved on to something else gets its share first.
  if (!Burning(hit, fighter)) {
    DealBurn({}, point);
    _burnFighter = fighter;
  }
  _burnTarget = &hit;  // the burn lands where the beam touches last
  const float share = engine::Time::fixedDeltaTime() / kReferenceStep;
  _burnDamage += damage * share;
  _burnTime += engine::Time::fixedDeltaTime();
  ++_burnCount;
  const engine::Vector2 push = -transform().up() * (kPush * share);
  if (_burnTime + 1e-4f >= kBurnTick) {
    DealBurn(push, point);
    return;
  }
  // A step between two burns only pushes.
  auto info = MakeDamageInformation(NextRecordId("push"), 0.0f,
                                    engine::Vector3(push), engine::Vector3(point));
  info->source = DamageInformation::DamageSource::Trap;
  damageable->Impact(info, nullptr);
}

void LaserTurret::DealBurn(engine::Vector2 force, engine::Vector2 point) {
  engine::GameObject* target = _burnTarget.get();
  IDamageable* damageable = target ? target->GetComponentInParent<IDamageable>() : nullptr;
  const float burnt = _burnDamage;
  _burnTarget = nullptr;
  _burnFighter = nullptr;
  _burnDamage = 0.0f;
  _burnTime = 0.0f;
  if (!damageable || burnt <= 0.0f) return;
  // Each hit is its own record, even when a slow frame runs several steps. No attacker: a
  // turret kill is nobody's.
  auto info = MakeDamageInformation(NextRecordId("burn"), burnt, engine::Vector3(force),
                                    engine::Vector3(point));
  info->source = DamageInformation::DamageSource::Trap;
  damageable->Damage(info, nullptr);
}

void LaserTurret::ShowBeam(bool on) {
  if (endLaser && endLaser->activeSelf() != on) endLaser->SetActive(on);
  if (laserbeam && laserbeam->enabled() != on) laserbeam->SetEnabled(on);
  if (lineFX && lineFX->gameObject().activeSelf() != on) lineFX->gameObject().SetActive(on);
}

void LaserTurret::Update() {
  ShowBeam(isStart);
  if (!isStart) return;
  if (!_measured) Measure();  // drawn before its first step (a paused game): no burn
  if (endLaser) endLaser->transform().SetPosition(_beamEnd);
  const engine::Vector2 endLocal = endLaser ? endLaser->transform().localPosition() : engine::Vector2{};
  if (lineFX) {
    lineFX->shape.position = endLocal * 0.5f;
    lineFX->shape.scale = {1.0f, endLocal.y};
    lineFX->emission.rateOverTime = std::fabs(endLocal.y) * 0.5f;
  }
  if (laserbeam) {
    laserbeam->SetPositionCount(2);
    laserbeam->SetPosition(0, BeamStart());
    laserbeam->SetPosition(1, _beamEnd);
  }
}

}  // namespace game
