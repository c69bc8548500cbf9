#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SpiderController;

/// An arrow on the player's fighter along the movement input: hidden while the input is
/// shorter than 0.1, otherwise shown and turned toward it. Lives on an object that the fighter
/// keeps inactive until SpiderController::EnableArrowDirection(true).
class ArrowDirection : public engine::Component {
 public:
  /// Found upward once first active.
  engine::Ref<SpiderController> _spiderController;
  /// The arrow (its local +x is the pointing direction); turned in world space.
  engine::Ref<engine::GameObject> arrow;

  void Start() override;
  void Update() override;
};

}  // namespace game
