/*
 * Sizes the ammunition bar on request and places it every late update; ShowBulletLeft records
 * whether the weapon is empty, and LateUpdate blinks the frame from that.
 */
#include "game/weapons/BulletDisplayController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kBarHeight = 0.6f;
constexpr float kFrameMargin = 0.5f;
constexpr float kEmptyBlinkRate = 4.0f;  // blinks per second
}  // namespace

void BulletDisplayController::Show(bool isShow) {
  gameObject().SetActive(isShow);
  if (!isShow) anchor = nullptr;
}

void BulletDisplayController::ShowBulletLeft(float fillAmount) {
  empty_ = fillAmount <= 0.0f;
  if (fill) fill->size = engine::Vector2(maxWidth * std::max(0.0f, fillAmount), kBarHeight);
  if (frame) {
    frame->size = engine::Vector2(maxWidth + kFrameMargin, kBarHeight + kFrameMargin);
    // Restores the colour after a refill, since LateUpdate no longer touches it then.
    if (!empty_) frame->color = frameColor;
  }
}

void BulletDisplayController::LateUpdate() {
  if (anchor) {
    transform().SetPosition(anchor->transform().position() + engine::Vector2(0.0f, height));
    transform().SetRotation(0.0f);
  }
  if (frame && empty_) {
    // Four blinks per second: 0.125 s lit, 0.125 s dark. Unscaled time keeps the rhythm
    // independent of slowed game time.
    const bool lit = std::fmod(engine::Time::unscaledTime() * kEmptyBlinkRate, 1.0f) < 0.5f;
    frame->color = lit ? emptyColor : frameColor;
  }
}

}  // namespace game
