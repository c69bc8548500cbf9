#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// `--autoplay`'s hands on the screens: once a screen's button has been up for a moment it
/// clicks it, as a player would: Play on the menu, FIGHT! on the weapon choice and Continue on
/// the end screen, so that the bot plays level after level without anyone at the controls.
class AutoplayTapper : public engine::Component {
 public:
  /// Real seconds a button must stay up before it is clicked (the player "reads" the screen).
  float readTime = 1.2f;

  /// The buttons clicked so far.
  int taps() const { return taps_; }
  void Update() override;

 private:
  engine::GameObject* VisibleButton() const;
  void Click(engine::GameObject& button);

  engine::Ref<engine::GameObject> seen_;
  float seenAt_ = 0.0f;
  engine::Ref<engine::GameObject> pressed_;
  int taps_ = 0;
};

}  // namespace game
