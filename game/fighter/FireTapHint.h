#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class InputController;
class KeyHintCard;
class TouchControlsSwitch;

/// Says when the held gun fires once per press (pistols, bursts, shotguns, snipers): holding
/// the fire control fires only once with such a gun, by its own rule, so the control shows
/// "TAP" while one is held.
class FireTapHint : public engine::Component {
 public:
  engine::Ref<InputController> input;
  /// The hint on the fire button.
  engine::Ref<engine::Label> label;
  /// The same hint for keys and gamepads, shown while the on-screen controls are hidden.
  engine::Ref<engine::Label> keyLabel;
  engine::Ref<TouchControlsSwitch> touchControls;
  /// The first fight's key card: while it shows, the key hint stands just above it instead of
  /// at its own place, so the two never cover each other.
  engine::Ref<KeyHintCard> keyCard;

  /// The player's fighter holds a gun that fires once per press.
  bool active() const { return active_; }
  void Start() override;
  void Update() override;

 private:
  void ShowKeyLabel(bool show);
  void PlaceKeyLabel();
  engine::Vector2 keyLabelHome_;
  bool active_ = false;
};

}  // namespace game
