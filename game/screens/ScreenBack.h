#pragma once
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

/// Which key asked to go back.
enum class BackKey { Escape, GamepadB, GamepadStart };

/// Esc (and a gamepad's B and Start) for every screen: each frame the application object asks
/// the screens that are up, topmost first (by the draw depth of their panel), until one takes
/// the key. Every `GameUI` screen is one; a screen that closes on "back" overrides
/// `OnBackKey` (a dialog hides, a box cancels, the fight's HUD opens the pause panel):
///
///   bool ShopUI::OnBackKey(BackKey) override { HHide(); return true; }
class ScreenBack {
 public:
  virtual ~ScreenBack();
  /// Handles the key and returns true, or returns false to let the screen below have it.
  virtual bool OnBackKey(BackKey) { return false; }
  /// The screen is up (shown, or being shown).
  virtual bool BackShown() const = 0;
  /// Draw depth of the screen's panel (higher is on top).
  virtual int BackDepth() const = 0;

  /// Offers the key to the screens that are up, topmost first; true when one took it.
  static bool Dispatch(BackKey key);
  /// A screen drawn above `depth` is up (a dialog over the menu, a loading screen, ...).
  static bool AnyShownAbove(int depth);

 protected:
  ScreenBack();

 private:
  static std::vector<ScreenBack*>& live();
};

}  // namespace game
