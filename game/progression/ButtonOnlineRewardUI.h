#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

/// The online bonus on the menu's button: the notification dot once the bonus is ready, the
/// time left ("mm:ss") until then, checked once a second of real time while the button shows.
class ButtonOnlineRewardUI : public engine::Component {
 public:
  /// The button's visible part; nothing is checked while it is hidden.
  engine::Ref<engine::GameObject> group;
  engine::Ref<engine::GameObject> groupTimer;
  engine::Ref<engine::Label> lblTimer;
  float lastTimeCountCheck = -1000.0f;
  bool canReward = false;

  void Update() override;
  /// Checks now (the button shows the state at once).
  void Check();
  /// Opens the bonus screen when it is ready.
  void ClickThis();

  /// Adds the timer under the menu's online-bonus button, when the menu has one.
  static ButtonOnlineRewardUI* Attach(engine::GameObject* menuButton);
};

}  // namespace game
