/*
 * Runs a blade with two edges and spins its holder's aim while the trigger is held. Use only
 * records the trigger and the direction; FixedUpdate does the turning, after the shared blade step
 * and the distance check of both edges.
 */
#include "game/weapons/ParticleBlade2Direction.h"

#include "engine/core/Random.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/WeaponManager.h"

namespace game {

namespace {
constexpr float kWhirlDegrees = 25.0f;
}

std::vector<BaseBlade::Edge> ParticleBlade2Direction::Edges() {
  // The edges point into this object's own members, so they must not outlive the blade. The last
  // value, 1 or -1, sets the two directions apart.
  return {Edge{&particleField, &struggleParticles, &laserOrigin, &struggleSound, &_defaultStruggleVolume,
               &_defaultStruggleEmission, &_currentSize, 1.0f},
          Edge{&particleField2, &struggleParticles2, &laserOrigin2, &struggleSound2, &_defaultStruggleVolume2,
               &_defaultStruggleEmission2, &_currentSize2, -1.0f}};
}

void ParticleBlade2Direction::Use(bool isPress) {
  // Testing IsUsing keeps a repeated press without a release from reversing the whirl.
  if (isPress && !IsUsing) rotateDirection = -rotateDirection;
  IsUsing = isPress;
}

void ParticleBlade2Direction::FixedUpdate() {
  if (!BladeStep()) return;
  for (const Edge& e : Edges()) CheckDistance(e);
  // The whirl turns the hand that holds the blade; a dropped or thrown blade turns no one.
  if (!IsUsing || !equipped || !ownerWeaponManager) return;
  WeaponManager& hand = *ownerWeaponManager;
  hand.DisableAutoAim();
  hand.TargetDirection =
      Vector2Extension::Rotate(hand.TargetDirection, engine::Random::Range(1.0f, 1.2f) * kWhirlDegrees *
                                                         static_cast<float>(rotateDirection));
}

void ParticleBlade2Direction::UnEquip() {
  // Cleared here so that the next holder does not start whirling without a press.
  IsUsing = false;
  BaseBlade::UnEquip();
}

void ParticleBlade2Direction::OnThrow(engine::Vector2 targetDirection) {
  IsUsing = false;
  BaseBlade::OnThrow(targetDirection);
}

}  // namespace game
