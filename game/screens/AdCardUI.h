#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace game {

/// What the local stand-in of the ad service shows while a rewarded video "plays": a card over
/// everything saying so, the seconds left until the reward, a bar, and a close button (closing
/// early forfeits the reward, as with a real ad). A real ad service on a phone draws its own
/// full-screen ad instead, so this screen only follows the stand-in's card.
class AdCardUI : public GameUI<AdCardUI> {
 public:
  /// Above every screen and message box.
  static constexpr int kPanelDepth = 20000;

  engine::Ref<engine::Label> lblTimeLeft;
  engine::Ref<engine::UISprite> sprProgress;

  /// The card's close button: the ad closes now (without its reward before its time).
  void ClickClose();
  /// Back keys do not reach the screens beneath an ad.
  bool OnBackKey(BackKey) override { return true; }

  void Update() override;

  static AdCardUI* Build(engine::GameObject* uiRoot);
};

}  // namespace game
