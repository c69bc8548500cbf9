/*
 * Runs one message box from its config to its removal. A click sets a flag, runs the matching
 * action and calls `HideAndDestroy`; the matching hide action follows when the hide is over, and a
 * delayed sequence destroys the object. The two click flags are the shared state: they block
 * further clicks and later tell `RunHideAction` which action to run.
 */
#include "game/screens/MessageBoxUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/screens/App.h"
#include "game/screens/ScreenKit.h"

namespace game {

// Sets only the start visibility and does not call the base `Awake`, since several boxes may exist
// together.
void MessageBoxUI::Awake() {
  const bool show = _startAction == StartAction::Show;
  SetGroup(show);
  IsShow = show;
}

void MessageBoxUI::SetConfig(MessageBoxConfig config) {
  _config = std::move(config);
  const MessageBoxConfig& c = *_config;
  if (lblTextField) lblTextField->text = c.Text.empty() ? defaultTitleText : c.Text;
  if (lblButtonOk) lblButtonOk->text = c.OkButtonText.empty() ? defaultOkText : c.OkButtonText;
  if (lblButtonCancel) {
    lblButtonCancel->text = c.CancelButtonText.empty() ? defaultCancelText : c.CancelButtonText;
    lblButtonCancel->gameObject().SetActive(c.CancelButton);
  }
  if (btnCancel) btnCancel->SetActive(c.CancelButton);
  // The Cancel button may just have appeared or gone, so the row is laid out again a moment later.
  if (gridButton) App::DelayRepositionGrid(gridButton.get(), 0.02f);
}

void MessageBoxUI::ClickOk() {
  if (closing() || !_config || !App::CanClick(&gameObject())) return;
  // Set before the action runs: if the action opens another box or causes another click, this box
  // already counts as closing.
  clickOk = true;
  if (_config->OkAction) _config->OkAction("");
  HideAndDestroy();
}

// Unlike `ClickOk`, this closes the box even when it has no config.
void MessageBoxUI::ClickCancel() {
  if (closing() || !App::CanClick(&gameObject())) return;
  clickCancel = true;
  if (_config && _config->CancelAction) _config->CancelAction("");
  HideAndDestroy();
}

void MessageBoxUI::ClickBack() {
  if (_config && _config->CancelButton)
    ClickCancel();
  else
    ClickOk();
}

void MessageBoxUI::HideAndDestroy() {
  // Read before `HHide`, so the choice rests on the state before hiding began. With an animation,
  // `OnHideDone` runs the hide action instead.
  const bool animated = static_cast<bool>(_tweenManagerHIDE);
  HHide();
  // Without a hide animation there is no end of it to wait for.
  if (!animated) RunHideAction();
  StartSequence(DestroyLater());
}

engine::Sequence MessageBoxUI::DestroyLater() {
  // Leaves the object alive while the hide animation plays and its end is reported.
  co_await engine::WaitRealSeconds(kDestroyDelay);
  engine::Destroy(&gameObject());
}

void MessageBoxUI::OnHideDone() {
  GameUI<MessageBoxUI>::OnHideDone();
  RunHideAction();
}

// Does nothing unless a button was clicked, so hiding the box in another way runs neither action.
void MessageBoxUI::RunHideAction() {
  if (!_config) return;
  if (clickOk && _config->OkActionHide) _config->OkActionHide("");
  if (clickCancel && _config->CancelActionHide) _config->CancelActionHide("");
}

MessageBoxUI* MessageBoxUI::Build(engine::GameObject* parent) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(parent->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(parent, "MessageBoxUI", 9999);
  auto* box = parts.root->AddComponent<MessageBoxUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  UIFactory::Box(content, "Back", {0, 0}, {1000, 520}, ScreenKit::kPanel)->depth = 0;

  engine::Label* text = UIFactory::Text(content, "Text", defaultTitleText, {0, 70}, 50);
  // A long message is shrunk to fit the 880 x 300 area instead of running into the buttons.
  text->overflow = engine::UITextOverflow::ShrinkContent;
  text->size = {880, 300};
  text->depth = 2;

  engine::GameObject* buttons = UIFactory::Object(content, "Buttons", {0, -165});
  auto* grid = buttons->AddComponent<engine::Grid>();
  // Cells are 40 units wider than the 380-unit buttons, which gives the gap between them. Both
  // buttons together take 800 of the panel's 1000 units.
  grid->cellWidth = 420;
  grid->cellHeight = 130;
  grid->pivot = {0.5f, 0.5f};
  engine::Button* cancel = ScreenKit::Button(buttons, "Cancel", defaultCancelText, {}, {380, 120},
                                             ScreenKit::kGrey, [box] { box->ClickCancel(); });
  engine::Button* ok = ScreenKit::Button(buttons, "Ok", defaultOkText, {}, {380, 120}, ScreenKit::kGreen,
                                         [box] { box->ClickOk(); });
  // Hidden until `SetConfig` finds that the config asks for it.
  cancel->gameObject().SetActive(false);

  box->_group = parts.group;
  box->_panel = parts.panel;
  box->lblTextField = text;
  box->lblButtonOk = ok->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  box->lblButtonCancel = cancel->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  box->gridButton = grid;
  box->btnCancel = &cancel->gameObject();
  box->btnOk = &ok->gameObject();
  ScreenKit::AddFadeTo(box, parts, content, 0.2f, 0.15f);
  return box;
}

}  // namespace game
