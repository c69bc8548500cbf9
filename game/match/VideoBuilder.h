#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace game {

/// The switch of a build that records footage. In such a build the first start skips the
/// tutorial, a row of extra on-screen buttons (the video mode's set-ups and a weapon button)
/// is shown or hidden on request, the weapon button cycles the level player's weapon through a
/// fixed list, and the end of a level lingers a little longer.
class VideoBuilder : public Singleton<VideoBuilder> {
 public:
  /// Draw depth of the extra buttons: above the menu and the HUD, below the weapon choice, the
  /// end screen and every dialog.
  static constexpr int kButtonsDepth = 12;

  // --- template values ---
  /// This build records footage.
  bool videoBuild = false;
  /// The extra on-screen buttons.
  std::vector<engine::Ref<engine::GameObject>> gojs;
  /// Templates of the weapons the weapon button hands out in turn ("Weapon/<id>").
  std::vector<std::string> videoWeapons;
  /// The entry of videoWeapons handed out next.
  int currentWeapon = 0;
  /// The extra buttons start visible.
  bool show = true;

  /// A video builder lives in the scene and this is a video build.
  static bool IsVideoBuild();

  /// Every extra button active when `b`, inactive otherwise.
  void ShowButton(bool b);
  /// The extra buttons are showing.
  bool buttonsShown() const { return _buttonsShown; }
  /// When the match controller has a player fighter with a weapon hand: drops its weapon (it
  /// stays in the arena), builds videoWeapons[currentWeapon] and equips it on the next physics
  /// step, then moves currentWeapon on (back to 0 after the last entry). Nothing without a list.
  void SwitchWeapon();

  /// In a video build the tutorial is marked as played, so the build starts at the menu.
  void LoadOnceTime() override;
  /// In a video build: the extra buttons as `show` says, and the weapon list from its start.
  void Start() override;
  bool wantsUpdates() const override { return false; }

 private:
  bool _buttonsShown = false;
};

}  // namespace game
