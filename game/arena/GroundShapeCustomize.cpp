#include "game/arena/GroundShapeCustomize.h"

#include "engine/core/GameObject.h"
#include "game/arena/GroundRenderer.h"

namespace game {

namespace {
int ColorId() {
  static const int id = GroundMaterial::PropertyToID("_Color");
  return id;
}
}  // namespace

void GroundShapeCustomize::SetColor(engine::Color edgeColor, engine::Color fillColor) {
  auto* shape = GetComponent<GroundRenderer>();
  if (!shape) return;
  shape->materials[0].SetColor(ColorId(), fillColor);
  shape->materials[1].SetColor(ColorId(), edgeColor);
}

}  // namespace game
