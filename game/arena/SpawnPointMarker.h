#pragma once
#include "engine/render/Renderable.h"

namespace game {

/// The editing marker of a spawn point: a small coloured pin. Spawners hide the markers of
/// their points when they become active; debug views may show them again.
class SpawnPointMarker : public engine::Renderable {
 public:
  SpawnPointMarker();
  engine::Color color = engine::Color::FromHex(0x4FC3F7);
  /// Pin height in world units.
  float size = 6.0f;

  /// Hides (or shows) every marker in the object's hierarchy, inactive ones included.
  static void ShowAllIn(engine::GameObject& root, bool show);

  void Draw(engine::DrawContext& ctx) override;
  bool GetWorldBounds(engine::Bounds2D& out) const override;
};

}  // namespace game
