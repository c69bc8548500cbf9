/*
 * Eases the picture's x scale between its starting value and the mirrored one, following the
 * object's rotation.
 */
#include "game/weapons/AutoFlipGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/common/HingeUtils2D.h"

namespace game {

void AutoFlipGun::Awake() { baseScaleX = transform().localScale().x; }

float AutoFlipGun::TargetScaleX() const {
  if (!autoFlip) return baseScaleX;
  float rotation = HingeUtils2D::NormaliseAngle(transform().rotation());
  return rotation > 180.0f ? baseScaleX : -baseScaleX;
}

void AutoFlipGun::Update() {
  engine::Vector2 scale = transform().localScale();
  // Each frame closes a fifth of the gap: from 1 toward -1 gives 0.6, then 0.28.
  scale.x = engine::Mathf::Lerp(scale.x, TargetScaleX(), 0.2f);
  transform().SetLocalScale(scale);
}

}  // namespace game
