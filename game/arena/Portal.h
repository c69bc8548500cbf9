#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PortalController;

/// Which gate of a portal pair: fighters enter at `IN` and come out at `OUT`.
enum class PortalType { IN = 0, OUT = 1 };

/// One gate of a portal pair (a trigger). An entry gate hands whatever teleportable touches it
/// to its pair's controller; an exit gate ignores contacts.
class Portal : public engine::Component {
 public:
  PortalType type = PortalType::IN;
  /// The pair this gate belongs to (found upward when unset).
  engine::Ref<PortalController> controller;

  void Start() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
