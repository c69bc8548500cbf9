/*
 * Runs one dialog in two roles: the settings opened from the menu and the pause panel of a match.
 * SShow records the role and pauses a match; HHide resumes it, except on the way home, when the
 * Home sequence resumes it after the arena is torn down. Build lays out the rows and wires each
 * control to the object that owns its value. The switches keep no value of record here:
 * RefreshSwitches reads them back from those owners.
 */
#include "game/screens/SettingUI.h"

#include "engine/core/Scene.h"
#include "engine/runtime/WindowControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/arena/CameraController.h"
#include "game/data/UserData.h"
#include "game/fighter/InputController.h"
#include "game/match/GameController.h"
#include "game/match/TrainingModeController.h"
#include "game/screens/ButtonOnOff.h"
#include "game/screens/GameSettings.h"
#include "game/screens/InGameUI.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/SoundAndMusicController.h"

namespace game {

using OnOff = ButtonOnOff::OnOffState;

// Shows the dialog in the role given by `fromInGame`, which HHide later consults to decide whether
// there is a pause to undo. The switches are refreshed on each showing because their values can
// change while the dialog is closed.
void SettingUI::SShow(bool fromInGame) {
  GameUI<SettingUI>::SShow();
  showFromIngame = fromInGame;
  goingHome_ = false;
  if (lblTitle) lblTitle->text = fromInGame ? "PAUSED" : "SETTINGS";
  if (lblClose) lblClose->text = fromInGame ? "RESUME" : "CLOSE";
  if (btnHome) btnHome->SetActive(fromInGame);
  // In a match the close button sits at x 190, beside Home at -190; from the menu Home is hidden
  // and the close button moves to the middle.
  if (btnClose) btnClose->transform().SetLocalPosition({fromInGame ? 190.0f : 0.0f, -475.0f});
  RefreshSwitches();
  if (fromInGame)
    if (GameSettings* settings = GameSettings::gInstance()) settings->PauseGame();
}

void SettingUI::HHide() {
  // Read before the base call so the test below sees the state from before hiding. Hiding a panel
  // that was not up must not release a pause it did not make.
  bool wasShown = IsShow;
  GameUI<SettingUI>::HHide();
  // Going home, the game stays stopped until the arena is gone (no live play over the menu).
  if (wasShown && showFromIngame && !goingHome_)
    if (GameSettings* settings = GameSettings::gInstance()) settings->UnpauseGame();
}

void SettingUI::ClickClose() {
  if (!CanClick()) return;
  HHide();
}

// Takes the key even when ClickClose ignores it, so a press during that time does not fall through
// to the screen below.
bool SettingUI::OnBackKey(BackKey) {
  ClickClose();
  return true;
}

// goingHome_ has to be set before HHide, which reads it to leave the match paused. It also makes
// further presses do nothing until the sequence ends. The sequence can run on after the hide
// because this component sits on the root, not on the group that is switched off.
void SettingUI::ClickHome() {
  if (goingHome_ || !CanClick()) return;
  goingHome_ = true;
  HHide();
  if (InputController* input = InputController::instance()) input->DisableController();
  StartSequence(Home());
}

// Waits in real time because the match is still paused. The loading screen is raised 0.2 s after
// the press and given another 0.2 s before the arena and training are destroyed behind it. The
// pause that HHide left in place is released last, once the menu is up. Objects that do not exist
// are skipped, so the same path serves a normal match and training.
engine::Sequence SettingUI::Home() {
  co_await engine::WaitRealSeconds(0.2f);
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.2f);
  co_await engine::WaitRealSeconds(0.2f);
  if (GameController* game = GameController::gInstance()) game->DestroyOld();
  if (TrainingModeController* training = TrainingModeController::gInstance()) training->DestroyAll();
  if (InGameUI* hud = InGameUI::gInstance()) hud->HHide();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
  if (GameSettings* settings = GameSettings::gInstance()) settings->UnpauseGame();
  goingHome_ = false;
}

void SettingUI::Start() {
  // Changes made outside this dialog reach the switches through these subscriptions.
  showDamageSub_ = UserData::onShowDamageChange.Subscribe([this] { RefreshSwitches(); });
  vibrationSub_ = UserData::onVibrationChange.Subscribe([this] { RefreshSwitches(); });
  RefreshSwitches();
}

// Copies the current values from their owners to the switches, so it can be called at any time,
// even before some switches are set. The labels are written by the settings object and are left as
// they are when there is none.
void SettingUI::RefreshSwitches() {
  auto show = [](ButtonOnOff* sw, bool on) {
    if (sw) sw->ShowState(on ? OnOff::On : OnOff::Off);
  };
  show(switchShowDamage.get(), UserData::ShowDamage());
  show(switchVibration.get(), UserData::Vibration());
  show(switchPauseOnFocusLoss.get(), GameSettings::PauseOnFocusLoss());
  show(switchFullscreen.get(), engine::WindowControl::Fullscreen());
  show(switchZeroGravity.get(), GameSettings::ZeroGravitySwitch());
  if (GameSettings* settings = GameSettings::gInstance()) {
    settings->ShowSwitchLabels();
    settings->ShowGraphicLabel();
    settings->ShowFrameRateLabel();
  }
}

// --- layout ---------------------------------------------------------------------------------

namespace {

// Labels start at kLabelX and controls are placed around kControlX. Row 0 is at y 322 and row 9 at
// 322 - 9 * 78 = -380, which still clears the bottom buttons centred at -475.
constexpr float kLabelX = -490.0f;
constexpr float kControlX = 150.0f;

// Ten rows from under the title down to above the close and home buttons.
float RowY(int row) { return 322.0f - 78.0f * static_cast<float>(row); }

engine::Label* RowLabel(engine::GameObject* content, const char* text, float y) {
  engine::Label* l = engine::UIFactory::Text(content, std::string(text) + "Label", text, {kLabelX, y}, 40);
  // Left alignment together with a left pivot makes the text grow rightwards from kLabelX, so
  // labels of different lengths start on one line.
  l->alignment = engine::UITextAlignment::Left;
  l->pivot = {0.0f, 0.5f};
  l->depth = 2;
  return l;
}

engine::Button* SmallButton(engine::GameObject* parent, const std::string& name, const char* text,
                            engine::Vector2 pos, std::function<void()> onClick) {
  engine::Button* b =
      ScreenKit::Button(parent, name, text, pos, {76, 70}, ScreenKit::kPanelLight, std::move(onClick));
  b->widget()->depth = 2;
  // The button's face was raised to depth 2, so its text must be raised above that or the face
  // would cover it.
  if (auto* label = b->gameObject().FindChild("Label")) label->GetComponent<engine::Label>()->depth = 4;
  return b;
}

engine::Slider* SliderRow(engine::GameObject* content, const char* text, float y, engine::Color color) {
  RowLabel(content, text, y);
  engine::Slider* s = engine::UIFactory::HorizontalSlider(content, text, {kControlX, y}, {380, 34}, color);
  // Over the dialog's back: the track, its fill, then the thumb.
  if (auto* w = s->GetComponent<engine::UIWidget>()) w->depth = 1;
  if (s->foreground) s->foreground->depth = 2;
  if (s->thumb)
    if (auto* w = s->thumb->GetComponent<engine::UIWidget>()) w->depth = 3;
  // The button closures hold a Ref and test it, so a press after the slider is gone does nothing.
  engine::Ref<engine::Slider> ref(s);
  // Makes the handler for one button: with a step of 0.1, a slider at 0.5 is asked for 0.6 by "+"
  // and 0.4 by "-".
  auto step = [ref](float d) {
    return [ref, d] {
      if (ref) ref->SetValue(ref->value() + d);
    };
  };
  SmallButton(content, std::string(text) + "Down", "-", {kControlX - 270, y}, step(-0.1f));
  SmallButton(content, std::string(text) + "Up", "+", {kControlX + 270, y}, step(0.1f));
  return s;
}

// Adds a label and a switch, and a state text when `status` is given. The switch is at x 50 and
// the state text starts at 170. The "Off" text is a placeholder until the label's owner writes the
// real state.
ButtonOnOff* SwitchRow(engine::GameObject* content, const char* name, const char* text, float y,
                       engine::Label** status = nullptr) {
  RowLabel(content, text, y);
  ButtonOnOff* sw = ButtonOnOff::Build(content, name, {kControlX - 100, y});
  if (status) {
    *status = engine::UIFactory::Text(content, std::string(name) + "State", "Off", {kControlX + 20, y}, 40);
    (*status)->alignment = engine::UITextAlignment::Left;
    (*status)->pivot = {0.0f, 0.5f};
    (*status)->depth = 2;
  }
  return sw;
}

// A value between "<" and ">" buttons (the graphics level, the frame rate); returns its label.
engine::Label* ArrowRow(engine::GameObject* content, const std::string& name, const char* text,
                        const char* value, float y, std::function<void()> down, std::function<void()> up) {
  RowLabel(content, text, y);
  engine::Label* l =
      engine::UIFactory::Text(content, name + "Value", value, {kControlX, y}, 42, ScreenKit::kGold);
  l->depth = 2;
  SmallButton(content, name + "Down", "<", {kControlX - 200, y}, std::move(down));
  SmallButton(content, name + "Up", ">", {kControlX + 200, y}, std::move(up));
  return l;
}

}  // namespace

SettingUI* SettingUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  // Held until the function returns, so the whole dialog is built within this scope.
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "SettingUI", 60);
  auto* screen = parts.root->AddComponent<SettingUI>();
  ScreenKit::AddVeil(parts.group);
  // Everything but the veil goes under this object, so the grow animation scales the dialog and
  // leaves the veil's size alone.
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  UIFactory::Box(content, "Back", {0, -35}, {1100, 1010}, ScreenKit::kPanel)->depth = 0;
  screen->lblTitle = UIFactory::Text(content, "Title", "SETTINGS", {0, 405}, 72);
  screen->lblTitle->depth = 2;

  screen->sliderSound = SliderRow(content, "Sound", RowY(0), ScreenKit::kBlue);
  screen->sliderMusic = SliderRow(content, "Music", RowY(1), ScreenKit::kGreen);
  screen->sliderCameraFOV = SliderRow(content, "Zoom", RowY(2), ScreenKit::kOrange);
  // The handlers look up the controller at each change instead of capturing it, so the dialog can
  // be built before the controller exists; until then a change is dropped.
  screen->sliderSound->onChange.Add([](float v) {
    if (auto* s = SoundAndMusicController::gInstance()) s->SetSoundVolume(v);
  });
  screen->sliderMusic->onChange.Add([](float v) {
    if (auto* s = SoundAndMusicController::gInstance()) s->SetMusicVolume(v);
  });
  screen->sliderCameraFOV->onChange.Add([](float v) {
    if (auto* c = CameraController::gInstance()) c->SetCameraFOV(v);
  });

  engine::Label* damageState = nullptr;
  engine::Label* vibrationState = nullptr;
  screen->switchShowDamage = SwitchRow(content, "ShowDamage", "Damage numbers", RowY(3), &damageState);
  screen->switchVibration = SwitchRow(content, "Vibration", "Vibration", RowY(4), &vibrationState);
  screen->switchPauseOnFocusLoss = SwitchRow(content, "PauseOnFocusLoss", "Pause when away", RowY(5));
  screen->switchFullscreen = SwitchRow(content, "Fullscreen", "Full screen (F11)", RowY(6));
  screen->switchShowDamage->OnStateChange.Add([](OnOff s) { UserData::SetShowDamage(s == OnOff::On); });
  screen->switchVibration->OnStateChange.Add([](OnOff s) { UserData::SetVibration(s == OnOff::On); });
  screen->switchPauseOnFocusLoss->OnStateChange.Add(
      [](OnOff s) { GameSettings::SetPauseOnFocusLoss(s == OnOff::On); });
  // Re-reads the window's state after the request, so the switch shows what the window actually
  // did.
  screen->switchFullscreen->OnStateChange.Add([screen](OnOff s) {
    engine::WindowControl::SetFullscreen(s == OnOff::On);
    screen->RefreshSwitches();  // a headless run has no window to switch
  });

  // Created before rows 7 and 8, but RowY alone sets the place on screen, so creation order does
  // not matter.
  screen->switchZeroGravity = SwitchRow(content, "ZeroGravity", "Zero gravity", RowY(9));
  screen->switchZeroGravity->OnStateChange.Add([](OnOff s) {
    if (auto* g = GameSettings::gInstance()) g->SetZeroGravitySwitch(s == OnOff::On);
  });

  screen->lblGraphicValue = ArrowRow(
      content, "Graphic", "Graphics", "MEDIUM", RowY(7),
      [] {
        if (auto* g = GameSettings::gInstance()) g->PrevGraphics();
      },
      [] {
        if (auto* g = GameSettings::gInstance()) g->NextGraphics();
      });
  screen->lblFrameRateValue = ArrowRow(
      content, "FrameRate", "Frame rate", "60 FPS", RowY(8),
      [] {
        if (auto* g = GameSettings::gInstance()) g->PrevFrameRate();
      },
      [] {
        if (auto* g = GameSettings::gInstance()) g->NextFrameRate();
      });

  // The text and position are only starting values; SShow sets both for the role.
  engine::Button* close = ScreenKit::Button(content, "Close", "CLOSE", {190, -475}, {340, 100},
                                            ScreenKit::kGreen, [screen] { screen->ClickClose(); });
  screen->btnClose = &close->gameObject();
  screen->lblClose = close->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  engine::Button* home = ScreenKit::Button(content, "Home", "HOME", {-190, -475}, {300, 100}, ScreenKit::kRed,
                                           [screen] { screen->ClickHome(); });
  screen->btnHome = &home->gameObject();
  // The group that showing and hiding switches; the root stays active to run the sequences.
  screen->_group = parts.group;
  ScreenKit::AddFadeTo(screen, parts, content);

  // The scene hands these to the settings object, which keeps them up to date.
  screen->lblShowDamageState = damageState;
  screen->lblVibrationState = vibrationState;
  return screen;
}

}  // namespace game
