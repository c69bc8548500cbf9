#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// Whether a full screen or dialog (end screen, pause panel, shop, ...) stands over the arena.
/// Screens that cover the arena register their content once; it counts while it is active.
/// Things drawn in the world on top of the fight (the off-screen markers) hide while covered.
class ScreenCover {
 public:
  /// `content` covers the arena whenever it is active (for as long as it lives). Registering
  /// the same content again changes nothing.
  static void Register(engine::GameObject& content);
  /// Some live registered content is active in the hierarchy.
  static bool Covered();
  /// Forgets every registration (tests).
  static void Clear();

 private:
  static std::vector<engine::Ref<engine::GameObject>>& covers();
};

}  // namespace game
