#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PhaseInEffect;

/// A plain pick-up marker: a second after it is made, the first limb of any fighter that
/// touches it makes it dissolve. It does nothing to the toucher.
class SpawnItem : public engine::Component {
 public:
  engine::Ref<PhaseInEffect> _phaseInEffect;
  bool canTake = false;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
