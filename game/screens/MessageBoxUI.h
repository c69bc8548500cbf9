#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"
#include "game/screens/MessageBoxConfig.h"

namespace engine {
class Grid;
class Label;
class UIPanel;
}  // namespace engine

namespace game {

/// One message box: a text, an OK button and (when the config asks) a Cancel button, over a
/// veil that keeps presses off the screens beneath. Made by `MessageBoxManager::ShowMessage`;
/// several boxes may be up at once (each draws above the one before), so unlike other screens
/// a box is not a singleton. A box takes only its first click: the action it runs never runs
/// twice, however fast the player taps. It destroys itself 2 s (real time) after that click.
class MessageBoxUI : public GameUI<MessageBoxUI> {
 public:
  static constexpr const char* defaultOkText = "Ok";
  static constexpr const char* defaultCancelText = "Cancel";
  static constexpr const char* defaultInputFieldText = "Type here";
  static constexpr const char* defaultTitleText = "####";
  /// Real seconds from the click to the box's removal.
  static constexpr float kDestroyDelay = 2.0f;

  engine::Ref<engine::UIPanel> _panel;
  std::optional<MessageBoxConfig> _config;
  engine::Ref<engine::Label> lblTextField, lblButtonOk, lblButtonCancel;
  engine::Ref<engine::Grid> gridButton;
  engine::Ref<engine::GameObject> btnCancel, btnOk;
  /// Which button closed the box (at most one of them is ever set).
  bool clickOk = false, clickCancel = false;

  /// Shows the config's texts (the defaults for empty ones) and its Cancel button when asked.
  void SetConfig(MessageBoxConfig config);
  /// The OK button: runs `OkAction("")`, then hides and destroys the box. Ignored after the
  /// box's first click, during the shared button lock, and without a config.
  void ClickOk();
  /// The Cancel button (and Esc / gamepad B): runs `CancelAction("")`, then hides and destroys.
  void ClickCancel();
  /// Esc / B: Cancel when the box has one, OK otherwise.
  void ClickBack();
  /// The box has taken its click and is on its way out.
  bool closing() const { return clickOk || clickCancel; }

  /// Boxes are many: no singleton registration, only the screen's start state.
  void Awake() override;
  void OnHideDone() override;
  /// Esc / B: the box's back (a box always takes the key, so nothing beneath reacts).
  bool OnBackKey(BackKey) override {
    if (!closing()) ClickBack();
    return true;
  }

  /// Builds a box (hidden) under `parent`, which must sit under a UI root.
  static MessageBoxUI* Build(engine::GameObject* parent);

 private:
  void HideAndDestroy();
  void RunHideAction();
  engine::Sequence DestroyLater();
};

}  // namespace game
