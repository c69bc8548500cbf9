#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "game/common/ScreenCover.h"
#include "game/common/Singleton.h"
#include "game/screens/ClickSound.h"
#include "game/screens/ScreenBack.h"
#include "game/screens/TweenManager.h"

namespace game {

/// The base of every screen: a scene singleton whose `_group` (the screen's content) is switched
/// on to show and off to hide, with an optional show and hide animation. `IsShow` flips when a
/// transition starts, not when it ends. Screens override the four hooks and call the base.
template <class T>
class GameUI : public Singleton<T> {
 public:
  enum class StartAction { Show = 0, Hide = 1 };

  /// Log every show and hide.
  bool debug = false;
  /// The screen's content, switched on and off.
  engine::Ref<engine::GameObject> _group;
  /// Played on show / on hide (optional).
  engine::Ref<TweenManager> _tweenManagerSHOW;
  engine::Ref<TweenManager> _tweenManagerHIDE;
  /// State when created.
  StartAction _startAction = StartAction::Hide;
  /// Shown, or being shown.
  bool IsShow = false;
  /// Real time of the last accepted click.
  float lastTimeClick = -1000.0f;
  /// Esc / a gamepad's B hides the screen (dialogs: shop, missions, rewards, ...). Screens that
  /// are part of the game's flow (menu, HUD, weapon choice, end screen, offers) turn it off.
  bool closeOnBack = true;
  /// Shown, the screen stands over the arena (world markers hide meanwhile). Screens drawn
  /// as part of the fight (the HUD, hints) turn it off in their constructor.
  bool coversArena = true;

  void Awake() override {
    Singleton<T>::Awake();
    if (!this->IsSingletonInstance()) return;
    bool show = _startAction == StartAction::Show;
    SetGroup(show);
    IsShow = show;
  }

  virtual void SShow() {
    if (IsShow) return;
    if (debug) engine::Log::Info("Show: " + this->gameObject().name);
    if (!_tweenManagerSHOW) {
      SetGroup(true);
      IsShow = true;
      return;
    }
    if (_tweenManagerSHOW->animating()) return;
    IsShow = true;
    SetGroup(true);
    if (_tweenManagerHIDE) _tweenManagerHIDE->StopPlay();
    _tweenManagerSHOW->ResetToBeginning();
    _tweenManagerSHOW->Play([this] { OnShowDone(); });
  }

  virtual void HHide() {
    if (!IsShow) return;
    if (debug) engine::Log::Info("Hide: " + this->gameObject().name);
    if (!_tweenManagerHIDE) {
      SetGroup(false);
      IsShow = false;
      return;
    }
    if (_tweenManagerHIDE->animating()) return;
    IsShow = false;
    if (_tweenManagerSHOW) _tweenManagerSHOW->StopPlay();
    _tweenManagerHIDE->Play([this] { OnHideDone(); });
  }

  virtual bool OnBackKey(BackKey) {
    if (!closeOnBack) return false;
    HHide();
    return true;
  }
  bool BackShown() const { return IsShow && this->alive(); }
  int BackDepth() const {
    const engine::UIPanel* panel = _group ? _group->template GetComponent<engine::UIPanel>() : nullptr;
    return panel ? panel->depth : 0;
  }

  virtual void OnShowDone() {}
  virtual void OnHideDone() { SetGroup(false); }

  /// The screen's own click debounce: true (with the click sound) when more than 0.5 s of real
  /// time passed since the last accepted click. Works while the game is paused.
  bool CanClick() {
    float now = engine::Time::unscaledTime();
    if (now - lastTimeClick <= 0.5f) return false;
    lastTimeClick = now;
    ClickSound::Play();
    return true;
  }

 protected:
  void SetGroup(bool on) {
    if (!_group) return;
    if (on && coversArena) ScreenCover::Register(*_group);
    _group->SetActive(on);
  }

 private:
  // Offers the back keys to this screen (a member, not a second base: coroutines of screens
  // take `this` as the screen itself).
  struct BackHook : ScreenBack {
    explicit BackHook(GameUI* owner) : ui(owner) {}
    bool OnBackKey(BackKey key) override { return ui->OnBackKey(key); }
    bool BackShown() const override { return ui->BackShown(); }
    int BackDepth() const override { return ui->BackDepth(); }
    GameUI* ui;
  };
  BackHook backHook_{this};
};

}  // namespace game
