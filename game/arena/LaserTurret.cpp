#include "game/arena/LaserTurret.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/IDamageable.h"

namespace game {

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
  if (!isStart) return;
  if (engine::RaycastHit2D hit = Measure()) Burn(hit.transform().gameObject(), hit.point);
}

void LaserTurret::Burn(engine::GameObject& hit, engine::Vector2 point) {
  auto* target = hit.GetComponentInParent<IDamageable>();
  if (!target) return;
  // One record per step: every step's burn is its own hit, even when a slow frame runs
  // several steps.
  const float share = engine::Time::fixedDeltaTime() / kReferenceStep;
  auto info = MakeDamageInformation("LaserTurret " + std::to_string(_burnCount++), damage * share,
                                    engine::Vector3(-transform().up() * (kPush * share)),
                                    engine::Vector3(point));
  info->source = DamageInformation::DamageSource::Trap;
  target->Damage(info, nullptr);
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
