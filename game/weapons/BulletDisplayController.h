#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The ammunition bar over a fighter's held weapon: a framed fill sprite whose width follows the
/// ammunition left. It rides a little above the weapon it shows, level in world up, and blinks
/// red once the weapon is empty.
class BulletDisplayController : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> fill;
  /// The dark frame behind the fill; blinks when empty.
  engine::Ref<engine::SpriteRenderer> frame;
  /// The weapon the bar rides above (none: the bar stays where it is).
  engine::Ref<engine::GameObject> anchor;
  /// Height of the bar over the anchor, units (world up).
  float height = 7.0f;
  /// Width of the full bar, units.
  float maxWidth = 5.0f;
  engine::Color frameColor{0.08f, 0.08f, 0.1f, 0.85f};
  engine::Color emptyColor{1.0f, 0.2f, 0.15f, 1.0f};

  void Show(bool isShow);
  /// The fill is drawn (maxWidth x fillAmount, 0.6).
  void ShowBulletLeft(float fillAmount);
  bool IsEmpty() const { return empty_; }
  void LateUpdate() override;

 private:
  bool empty_ = false;
};

/// Shows or hides one bullet picture.
class BulletDisplay : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bullet;
  void Show(bool isShow) {
    if (bullet) bullet->SetActive(isShow);
  }
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
