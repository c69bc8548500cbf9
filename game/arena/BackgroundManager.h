#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/arena/MapStyle.h"

namespace game {

/// The scene's arena backgrounds, one per style id; exactly one is shown at a time.
class BackgroundManager : public engine::Component {
 public:
  /// Background objects indexed by style id (entries may be empty).
  std::vector<engine::Ref<engine::GameObject>> bgs;

  /// The first active manager of the scene, or null.
  static BackgroundManager* Find(engine::Scene& scene);
  /// Builds a background object (sky and silhouette bands) for a style, under `parent`.
  static engine::GameObject* CreateBackground(engine::Scene& scene, const MapStyle& style,
                                              engine::GameObject* parent);

  /// Builds one background per style as children, all off.
  void Setup(const std::vector<MapStyle>& styles);
  /// Shows exactly bgs[id]; an id outside the list shows background 0. Nothing without
  /// backgrounds.
  void LoadBackground(int id);
  /// Hides every background.
  void RemoveBackground();
  /// Index of the background now shown, or -1.
  int currentIndex() const;

  void Awake() override { RemoveBackground(); }
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
