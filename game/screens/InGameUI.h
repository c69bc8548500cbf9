#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
class TweenPosition;
class TweenScale;
class UISprite;
}  // namespace engine

namespace game {

/// A bar that glides toward its target fill: every frame 5 % of the way, clamped to 0..1.
class FillTargetUI : public engine::Component {
 public:
  engine::Ref<engine::UISprite> _sprite;
  float _target = 0.0f;
  float _current = 0.0f;

  /// The new fill to glide to; with `isInstant` it shows at once.
  void SetTarget(float fillAmount, bool isInstant);

  void Awake() override;
  void Update() override;
};

/// The heads-up display of a level: "Level N", the progress bar toward the target points, the
/// big centre text of the countdown with its pop-in, and the settings button.
class InGameUI : public GameUI<InGameUI> {
 public:
  InGameUI() { coversArena = false; }  // the HUD of the fight, not over it
  engine::Ref<engine::Label> txtShowTme;
  engine::Ref<engine::TweenScale> _tweenScaleShowTime;
  engine::Ref<engine::TweenPosition> _tweenPositionShowTime;
  engine::Ref<FillTargetUI> progressBar;
  engine::Ref<engine::Label> lblCurrentLevel;
  engine::Ref<engine::GameObject> btnSetting;

  void Awake() override;
  void Start() override;
  void SShow() override;
  void HHide() override;

  /// Centre text = value; its scale and position tweens replay over `time` seconds.
  void ShowTime(const std::string& value, float time);
  void UpdateProgressBar(float progress, bool isInstant);
  void SetTextLevel(const std::string& text);
  void ShowButtonSetting(bool isShow);
  /// Opens the settings over the match.
  void ClickSetting();
  void ClickMenu();
  /// Desktop players pause with Esc (or a gamepad's Start): it opens the pause panel while the
  /// settings button is offered (the open panel takes the next Esc itself and closes).
  bool OnBackKey(BackKey key) override;
  /// Clears the centre text once its hold is over.
  void Update() override;

  static InGameUI* Build(engine::GameObject* uiRoot);

 private:
  engine::Subscription progressSub_;
  /// When the centre text is cleared (real time; negative: it stays).
  float hideAt_ = -1.0f;
};

}  // namespace game
