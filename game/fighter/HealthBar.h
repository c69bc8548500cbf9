#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The bar over a fighter: the present health at once, and a trailing part that eases toward
/// it (red while health falls, grey while it rises).
class HealthBar : public engine::Component {
 public:
  /// Shown while the health is above 0.
  engine::Ref<engine::GameObject> thumb;
  engine::Ref<engine::SpriteRenderer> current;
  engine::Ref<engine::SpriteRenderer> last;
  /// Full width and height of the bar sprites.
  engine::Vector2 baseSize{12.0f, 2.0f};
  /// Target percentage, 0 to 100.
  float currentHealhPercent = 100.0f;
  /// Displayed (trailing) percentage; starts at 0 so a new bar fills up.
  float lastHealthPercent = 0.0f;
  engine::Color redHealth{1, 0, 0, 1};
  engine::Color grayHealth{0.5f, 0.5f, 0.5f, 1};

  void SetHeal(float percent);
  void SetColor(engine::Color color);
  void FixedUpdate() override;
};

}  // namespace game
