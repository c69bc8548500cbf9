#pragma once
#include "engine/core/Component.h"

namespace game {

/// Colours the ground shape on its object from the arena's style.
class GroundShapeCustomize : public engine::Component {
 public:
  /// Fill goes to material 0, edge to material 1, both as their "_Color".
  void SetColor(engine::Color edgeColor, engine::Color fillColor);
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
