#include "game/arena/GroundShapeCustomize.h"

#include "engine/core/GameObject.h"
#include "game/arena/GroundRenderer.h"

namespace game {

namespace {
// The colour property both ground materials are tinted through.
const std::string& ColorProperty() {
  static const std::string name = "_Color";
  return name;
}
}  // namespace

void GroundShapeCustomize::SetColor(engine::Color edgeColor, engine::Color fillColor) {
  auto* shape = GetComponent<GroundRenderer>();
  if (!shape) return;
  shape->materials[0].SetColor(ColorProperty(), fillColor);
  shape->materials[1].SetColor(ColorProperty(), edgeColor);
}

}  // namespace game
