#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISprite.h"
#include "game/screens/GameUI.h"
#include "game/services/RewardedOffer.h"

namespace game {

/// What the two revival offers share: a countdown of `timeCount` seconds of real time (the
/// match is in slow motion meanwhile) shown as a number and an emptying ring, a decline button,
/// and the answer handed to `onHide` when the offer closes. While a rewarded video asked for
/// by the offer plays, the countdown stands still, so a long video never closes the offer
/// under the player.
template <class T>
class RevivalUIBase : public GameUI<T> {
 public:
  float timeCount = 5.0f;
  engine::Ref<engine::Label> lblCount;
  engine::Ref<engine::UISprite> sprFill;
  /// Real time the countdown began.
  float timeShow = 0.0f;
  engine::SequenceHandle corouShowing;
  std::function<void(bool)> onHide;

  void Show(std::function<void(bool)> hideCallback) {
    this->SShow();
    offer_.Reset();
    onHide = std::move(hideCallback);
    StopCountdown();
    corouShowing = this->StartSequence(Countdown());
  }

  void ClickNoThanks() {
    if (offer_.pending() || !this->CanClick()) return;
    StopCountdown();
    Hide(false);
  }

  /// Closes the offer without an answer (the level ended or was torn down meanwhile); a video
  /// still playing for it pays nothing.
  void Cancel() {
    StopCountdown();
    offer_.Reset();
    onHide = nullptr;
    this->HHide();
  }

  /// Seconds left on the offer, rounded up (what the label shows).
  int SecondsShown() const { return shown_; }
  /// A video asked for by the offer is playing.
  bool videoPending() const { return offer_.pending(); }

 protected:
  /// The countdown ran out.
  virtual void OnTimeUp() { Hide(false); }

  void StopCountdown() {
    if (corouShowing) this->StopSequence(corouShowing);
    corouShowing = {};
  }

  /// The offer's one rewarded video.
  RewardedOffer offer_;

  void Hide(bool isRevival) {
    if (!offerOpen()) return;
    this->HHide();
    engine::Log::Info(std::string("Revival: ") + (isRevival ? "True" : "False"));
    auto answer = std::move(onHide);
    onHide = nullptr;
    if (answer) answer(isRevival);
  }

 private:
  bool offerOpen() const { return static_cast<bool>(onHide) || this->IsShow; }

  engine::Sequence Countdown() {
    timeShow = engine::Time::unscaledTime();
    float lastTick = timeShow;
    for (;;) {
      const float now = engine::Time::unscaledTime();
      // The time a video plays does not count against the offer.
      if (offer_.pending()) timeShow += now - lastTick;
      lastTick = now;
      float elapsed = now - timeShow;
      float r = timeCount - elapsed;
      if (r <= 0.0f) break;
      shown_ = static_cast<int>(std::ceil(r));
      if (lblCount) lblCount->text = std::to_string(shown_);
      if (sprFill) sprFill->fillAmount = timeCount > 0 ? r / timeCount : 0.0f;
      co_await engine::WaitRealSeconds(0.0167f);
    }
    if (sprFill) sprFill->fillAmount = 0.0f;
    corouShowing = {};
    OnTimeUp();
  }

  int shown_ = 0;
};

}  // namespace game
