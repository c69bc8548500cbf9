#include "game/fighter/HitFlash.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/RimRenderer.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

void HitFlash::Start() {
  if (rim) {
    baseColor_ = rim->color;
    baseWidth_ = rim->width;
  }
  if (!health) return;
  healthSub_ = health->OnHealthChange.Subscribe([this](float percent) {
    // Only a loss flashes (a restore or the first fill does not).
    if (lastPercent_ >= 0.0f && percent < lastPercent_) Flash();
    lastPercent_ = percent;
  });
}

void HitFlash::OnDestroy() { healthSub_.Reset(); }

void HitFlash::Flash() { strength_ = 1.0f; }

void HitFlash::Update() {
  if (!rim || strength_ <= 0.0f) return;
  strength_ = std::max(0.0f, strength_ - engine::Time::deltaTime() / std::max(duration, 1e-3f));
  const float k = strength_ * strength_;  // a sharp flare, a soft settle
  rim->color = engine::Color::Lerp(baseColor_, flashColor, k);
  rim->width = engine::Mathf::Lerp(baseWidth_, flashWidth, k);
}

}  // namespace game
