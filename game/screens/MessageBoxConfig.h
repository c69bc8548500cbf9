#pragma once
#include <functional>
#include <string>

namespace game {

/// What one message box shows and does. Callers build a fresh config for every box and hand it
/// to `MessageBoxManager::ShowMessage`:
///
///   MessageBoxManager::Show(MessageBoxConfig()
///                               .SetText("Buy for 500 :coin?")
///                               .SetCancelButton(true)
///                               .SetOkAction([](const std::string&) { Buy(); }));
///
/// Every action may be left empty. `OkAction`/`CancelAction` run at the click; the `...Hide`
/// variants once the box has finished hiding. A box takes only its first click, so an action
/// never runs twice for one box. The fields marked "not shown" are kept for callers that set
/// them; the box does not use them.
class MessageBoxConfig {
 public:
  using Action = std::function<void(const std::string&)>;

  /// The message ("####" when empty); may hold colour codes and ":coin", ":gem", ":arrow".
  std::string Text;
  /// The OK button's label ("Ok" when empty) and the Cancel button's ("Cancel" when empty).
  std::string OkButtonText;
  std::string CancelButtonText;
  /// Not shown.
  std::string AdditionalButtonText;
  std::string DefaultInputText;
  std::string OkButtonCoinText, OkButtonCoinValue;
  bool OkButtonNormal = false, OkButtonWithCoin = false;
  /// The Cancel button is shown.
  bool CancelButton = false;
  /// Not read.
  bool AdditionalButton = false, InputField = false;
  /// Not read: OK always closes the box.
  bool HideWhenClickOk = true;

  Action OkAction, OkActionHide, CancelAction, CancelActionHide, AdditionalAction;
  /// Not run.
  std::function<void()> OnShowStartAction, OnShowEndAction;
  std::function<void(bool, const std::string&)> OnHideStartAction, OnHideEndAction;

  MessageBoxConfig& SetText(std::string text) {
    Text = std::move(text);
    return *this;
  }
  MessageBoxConfig& SetCancelButton(bool isEnabled) {
    CancelButton = isEnabled;
    return *this;
  }
  MessageBoxConfig& SetInputField(bool isEnabled) {
    InputField = isEnabled;
    return *this;
  }
  MessageBoxConfig& SetOkButtonText(std::string text) {
    OkButtonText = std::move(text);
    return *this;
  }
  MessageBoxConfig& SetCancelButtonText(std::string text) {
    CancelButtonText = std::move(text);
    return *this;
  }
  MessageBoxConfig& SetDefaultInputText(std::string text) {
    DefaultInputText = std::move(text);
    return *this;
  }
  MessageBoxConfig& SetOkAction(Action action) {
    OkAction = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetOkActionHide(Action action) {
    OkActionHide = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetCancelAction(Action action) {
    CancelAction = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetCancelActionHide(Action action) {
    CancelActionHide = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetOnShowStartAction(std::function<void()> action) {
    OnShowStartAction = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetOnShowEndAction(std::function<void()> action) {
    OnShowEndAction = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetOnHideStartAction(std::function<void(bool, const std::string&)> action) {
    OnHideStartAction = std::move(action);
    return *this;
  }
  MessageBoxConfig& SetOnHideEndAction(std::function<void(bool, const std::string&)> action) {
    OnHideEndAction = std::move(action);
    return *this;
  }
};

}  // namespace game
