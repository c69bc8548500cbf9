#include "game/weapons/BulletDisplayController.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BulletDisplayController::Show(bool isShow) { gameObject().SetActive(isShow); }

void BulletDisplayController::ShowBulletLeft(float fillAmount) {
  if (fill) fill->size = engine::Vector2(maxWidth * fillAmount, 0.6f);
}

}  // namespace game
