#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SpringPanel;
}

namespace game {

/// Two pages of a scroll view turned by arrow buttons: the left arrow glides the view to the
/// first page (x = +300), the right arrow to the second (x = -300). Wire the arrows' clicks to
/// `LeftArrow`/`RightArrow`; `OnStoppedMoving` writes which page the view came to rest on.
class PageNavigation : public engine::Component {
 public:
  /// Distance between the two page positions' centre and either page (reference units).
  static constexpr float kPageOffset = 300.0f;

  /// The scroll view's object (its panel).
  engine::Ref<engine::GameObject> sv;
  /// The spring that glides it (found or added on `sv` once active).
  engine::Ref<engine::SpringPanel> sp;
  int xSpring = 1278;

  void LeftArrow();
  void RightArrow();
  /// Writes "page N" for the page the spring is going to.
  void OnStoppedMoving();
  /// The page (1 or 2) of the spring's target.
  int CurrentPage() const;

  void Start() override;
  bool wantsUpdates() const override { return false; }

 private:
  void GlideTo(float x);
  engine::Subscription arrived_;
};

}  // namespace game
