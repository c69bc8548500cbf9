#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace engine {
class GameObject;
class Grid;
}  // namespace engine

namespace game {

/// The application object: the shared button debounce, delayed grid layouts, and the back
/// keys (Esc, a gamepad's B and Start), which it offers to the screens that are up (see
/// `ScreenBack`).
class App : public Singleton<App> {
 public:
  /// Seconds of real time a button stays locked after an accepted click.
  static constexpr float kClickLock = 0.5f;

  /// False while `button` is locked; otherwise locks it for 0.5 s of real time, plays the click
  /// and returns true. Other buttons are not affected. Works while the game is paused.
  static bool CanClick(const engine::GameObject* button);
  /// The grid lays its children out again `time` seconds of real time from now (after its
  /// children changed, so that the layout sees them all).
  static void DelayRepositionGrid(engine::Grid* grid, float time);
  /// Buttons locked now.
  static size_t LockedCount();
  /// Unlocks every button (tests).
  static void ClearLocks();

  void Update() override;

 private:
  struct PendingLayout {
    engine::Ref<engine::Grid> grid;
    float at = 0;
  };
  static inline std::vector<PendingLayout> _pendingLayouts;
  struct Lock {
    engine::Ref<engine::GameObject> button;
    const engine::GameObject* raw = nullptr;
    float until = 0;
  };
  static void Purge();
  static void RouteBackKeys();
  static inline std::vector<Lock> _delayButtons;
};

}  // namespace game
