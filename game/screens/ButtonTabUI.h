#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

/// One tab's button (on the button's object; wire the button's click to `ClickThis`).
/// `activeButton` is the look shown while its tab is selected (a highlighted copy of the
/// button, a bar under it, ...). The tab manager listens to `OnClick`.
class ButtonTabUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeButton;
  /// Raised with this button when the player picks it.
  engine::Event<ButtonTabUI*> OnClick;

  /// Shows or hides the selected look.
  void ActiveButton(bool isActive);
  /// The click: raises `OnClick(this)` when the shared button lock lets it through.
  void ClickThis();
  bool isActive() const { return isActive_; }

  bool wantsUpdates() const override { return false; }

 private:
  bool isActive_ = false;
};

}  // namespace game
