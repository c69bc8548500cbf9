/*
 * Drives the display drawn during a fight. Build assembles the widgets and hands their references
 * over; after that the match's progress event feeds the bar, while the centre text is put up by
 * ShowTime and taken away by Update. Showing the HUD switches the coin and gem purse off, hiding
 * it switches the purse back on. Widget references are tested before use, so a HUD lacking one
 * skips that part.
 */
#include "game/screens/InGameUI.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/match/GameController.h"
#include "game/screens/ButtonCoinAndGemUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/SettingUI.h"
#include "game/screens/SoundAndMusicController.h"

namespace game {

namespace {
// Seconds the centre text stays after its pop-in.
constexpr float kShowTimeHold = 0.5f;
}  // namespace

// --- progress bar ---------------------------------------------------------------------------

void FillTargetUI::Awake() {
  if (!_sprite) _sprite = GetComponent<engine::UISprite>();
}

// An instant call sets `_current` as well, so the next frame has no distance left to glide. The
// value is stored as given; the clamp to 0..1 is done in Update.
void FillTargetUI::SetTarget(float fillAmount, bool isInstant) {
  _target = fillAmount;
  if (isInstant) {
    _current = fillAmount;
    if (_sprite) _sprite->fillAmount = _current;
  }
}

void FillTargetUI::Update() {
  // Each frame covers 5 % of what is left, so the steps shrink: from 0 toward 1 the fill reads
  // 0.05, then 0.0975, then about 0.143.
  _current = engine::Mathf::Clamp01(engine::Mathf::LerpUnclamped(_current, _target, 0.05f));
  if (_sprite) _sprite->fillAmount = _current;
}

// --- the display ----------------------------------------------------------------------------

void InGameUI::Awake() {
  GameUI<InGameUI>::Awake();
  if (!IsSingletonInstance()) return;
  if (txtShowTme) txtShowTme->text.clear();
}

void InGameUI::Start() {
  ShowTime("", 0.0f);
  if (GameController* game = GameController::gInstance())
    progressSub_ = game->OnProgressPointChange.Subscribe(
        [this](float p, bool instant) { UpdateProgressBar(p, instant); });
}

void InGameUI::SShow() {
  GameUI<InGameUI>::SShow();
  // The base returns early when the HUD is already up, but these steps run on every call.
  // OnBackKey then refuses Esc until ShowButtonSetting(true) brings the button back.
  ShowButtonSetting(false);
  ShowTime("", 0.0f);
  if (SoundAndMusicController* sound = SoundAndMusicController::gInstance()) sound->PlayInGameMusic();
  if (ButtonCoinAndGemUI* purse = ButtonCoinAndGemUI::gInstance()) purse->gameObject().SetActive(false);
}

void InGameUI::HHide() {
  GameUI<InGameUI>::HHide();
  if (ButtonCoinAndGemUI* purse = ButtonCoinAndGemUI::gInstance()) purse->gameObject().SetActive(true);
}

// The deadline is in real time, so it also runs out while the game is paused. ShowTime("3", 1) at
// 10 s sets it to 11.5 s; a "2" arriving at 11 s replaces the text and moves it to 12.5 s. Empty
// text sets no deadline.
void InGameUI::ShowTime(const std::string& value, float time) {
  if (txtShowTme) txtShowTme->text = value;
  // The text pops in over `time` and then holds, so each countdown number reads until the next
  // replaces it; a last one ("Fight!") leaves after the hold.
  hideAt_ = value.empty() ? -1.0f : engine::Time::unscaledTime() + std::max(time, 0.0f) + kShowTimeHold;
  // One loop restarts both tweens through their shared base. Build leaves them disabled, so they
  // must be enabled here; rewinding lets a number that arrives mid-animation pop from the start.
  for (engine::UITweener* t : {static_cast<engine::UITweener*>(_tweenScaleShowTime.get()),
                               static_cast<engine::UITweener*>(_tweenPositionShowTime.get())}) {
    if (!t) continue;
    t->duration = time;
    t->Play(true);
    t->ResetToBeginning();
    t->SetEnabled(true);
    // A zero duration shows the end at once.
    if (time <= 0.0f) t->Finish();
  }
}

void InGameUI::UpdateProgressBar(float progress, bool isInstant) {
  if (progressBar) progressBar->SetTarget(progress, isInstant);
}

void InGameUI::SetTextLevel(const std::string& text) {
  if (lblCurrentLevel) lblCurrentLevel->text = text;
}

void InGameUI::ShowButtonSetting(bool isShow) {
  if (btnSetting) btnSetting->SetActive(isShow);
}

void InGameUI::ClickSetting() {
  if (!CanClick()) return;
  if (SettingUI* settings = SettingUI::gInstance()) settings->SShow(true);
}

void InGameUI::Update() {
  // A negative deadline means nothing is waiting; resetting it makes the clear happen once per
  // text.
  if (hideAt_ >= 0.0f && engine::Time::unscaledTime() >= hideAt_) {
    hideAt_ = -1.0f;
    if (txtShowTme) txtShowTme->text.clear();
  }
}

// Replaces the base's hide-on-back, so no back key takes the HUD away. Once pausing is offered the
// answer is true even if ClickSetting drops the press as too soon after the last click.
bool InGameUI::OnBackKey(BackKey key) {
  // A gamepad's B picks weapons up in a fight; Esc and Start pause while pausing is offered
  // (not during the countdown, a revival offer or the end of the level).
  if (key == BackKey::GamepadB || !btnSetting || !btnSetting->activeSelf()) return false;
  ClickSetting();
  return true;
}

void InGameUI::ClickMenu() {
  if (!CanClick()) return;
  HHide();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
}

InGameUI* InGameUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "InGameUI", 5);
  auto* hud = parts.root->AddComponent<InGameUI>();

  // Top centre: the level and the bar toward the target.
  engine::GameObject* top = UIFactory::Object(parts.group, "Top", {0, 470});
  engine::UISprite* plate = UIFactory::Box(top, "Plate", {0, 0}, {760, 120}, ScreenKit::kPanel);
  plate->depth = 0;
  engine::Label* level = UIFactory::Text(top, "Level", "Level 1", {0, 22}, 44);
  level->depth = 3;
  engine::UISprite* track =
      UIFactory::Sprite(top, "Track", "capsule", {0, -26}, {640, 34}, engine::Color(0.08f, 0.09f, 0.13f, 1));
  track->depth = 1;
  engine::UISprite* bar = UIFactory::Sprite(top, "Bar", "capsule", {0, -26}, {640, 34}, ScreenKit::kGold);
  bar->type = engine::UISpriteType::Filled;
  bar->fillAmount = 0.0f;
  bar->depth = 2;
  auto* fill = bar->gameObject().AddComponent<FillTargetUI>();
  fill->_sprite = bar;
  engine::UISprite* star = UIFactory::Sprite(top, "Star", "trophy", {350, -26}, {70, 70}, ScreenKit::kGold);
  star->depth = 3;

  // The centre text pops in: it overshoots, settles and drops into place, and holds there
  // (ShowTime clears it after a short hold).
  engine::Label* centre = UIFactory::Text(parts.group, "ShowTime", "", {0, 120}, 220, ScreenKit::kGold);
  centre->outlineWidth = 9.0f;
  centre->depth = 10;
  auto* pop = centre->gameObject().AddComponent<engine::TweenScale>();
  pop->from = {0.0f, 0.0f};
  pop->to = {1.0f, 1.0f};
  // With `from` 0 and `to` 1 the curve value is the scale itself. Over a 1 s countdown step the
  // text starts at 0.3, peaks at 1.2 after 0.45 s and rests at 1 from 0.75 s on.
  pop->animationCurve = engine::AnimationCurve(
      {{0.0f, 0.3f, 0, 0}, {0.45f, 1.2f, 0, 0}, {0.75f, 1.0f, 0, 0}, {1.0f, 1.0f, 0, 0}});
  pop->tweenGroup = 20;
  pop->SetEnabled(false);
  auto* drop = centre->gameObject().AddComponent<engine::TweenPosition>();
  drop->from = {0, 200};
  drop->to = {0, 120};
  drop->method = engine::UIEase::EaseOut;
  drop->tweenGroup = 20;
  drop->SetEnabled(false);

  engine::Button* gear =
      UIFactory::IconButton(parts.group, "Setting", "pause", {840, 440}, 110, ScreenKit::kBlue);
  gear->widget()->anchor = engine::UIAnchor::TopRight;
  gear->widget()->anchorOffset = {-95, -95};
  gear->onClick.Add([hud] { hud->ClickSetting(); });

  hud->_group = parts.group;
  hud->txtShowTme = centre;
  hud->_tweenScaleShowTime = pop;
  hud->_tweenPositionShowTime = drop;
  hud->progressBar = fill;
  hud->lblCurrentLevel = level;
  // The object is kept rather than the Button: its active state doubles as the flag for whether
  // pausing is offered.
  hud->btnSetting = &gear->gameObject();
  return hud;
}

}  // namespace game
