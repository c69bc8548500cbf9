/*
 * Moves a displayed percentage toward the one SetHeal stores, once per physics step, and sizes two
 * sprites from the two values.
 */
#include "game/fighter/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kTrail = 0.04f;
constexpr float kSnap = 3.0f;
}  // namespace

void HealthBar::SetHeal(float percent) { currentHealhPercent = std::clamp(percent, 0.0f, 100.0f); }

void HealthBar::SetColor(engine::Color color) {
  if (current) current->color = color;
}

void HealthBar::FixedUpdate() {
  float a = engine::Mathf::Lerp(lastHealthPercent, currentHealhPercent, kTrail);
  // The lerp closes 4% of the gap per step, so it alone would only creep closer. A drop from 100
  // to 50 shows 98 first, then jumps to 50 once under 3 points remain.
  if (std::fabs(a - currentHealhPercent) < kSnap) a = currentHealhPercent;
  lastHealthPercent = a;
  auto width = [this](float percent) { return engine::Vector2(percent / 100.0f * baseSize.x, baseSize.y); };
  // Both parts grow from the bar's left end.
  auto leftAlign = [this](engine::SpriteRenderer* s) {
    // Half the missing width is the shift: at 50%, 6 of 12 units gives x = -3.
    if (s)
      s->transform().SetLocalPosition({(s->size.x - baseSize.x) * 0.5f, s->transform().localPosition().y});
  };
  if (a > currentHealhPercent) {
    if (current) current->size = width(currentHealhPercent);
    if (last) {
      last->size = width(a);
      last->color = redHealth;
    }
  } else {
    if (last) {
      last->size = width(currentHealhPercent);
      last->color = grayHealth;
    }
    if (current) current->size = width(a);
  }
  leftAlign(current.get());
  leftAlign(last.get());
  if (thumb) thumb->SetActive(currentHealhPercent > 0.0f);
}

}  // namespace game
