#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The ammunition bar over a fighter's held weapon: a fill sprite whose width follows the
/// ammunition left.
class BulletDisplayController : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> fill;
  /// Width of the full bar, units.
  float maxWidth = 5.0f;

  void Show(bool isShow);
  /// The fill is drawn (maxWidth x fillAmount, 0.6).
  void ShowBulletLeft(float fillAmount);
  bool wantsUpdates() const override { return false; }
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
