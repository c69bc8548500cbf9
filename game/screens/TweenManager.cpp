/*
 * Runs a set of tweeners as one animation with a single finish. Play restarts them, then starts
 * one sequence that waits for the slowest and calls the stored callback. Playing, resetting and
 * stopping all cancel the earlier sequence, so at most one finish is pending.
 */
#include "game/screens/TweenManager.h"

#include <cmath>

#include "engine/ui/UITweener.h"

namespace game {

void TweenManager::CollectTweeners() {
  tweeners.clear();
  engine::GameObject* root = _tweenTargets ? _tweenTargets.get() : &gameObject();
  for (engine::UITweener* t : root->GetComponentsInChildren<engine::UITweener>(true))
    if (std::fabs(static_cast<float>(t->tweenGroup) - tweenGroup) < 0.01f) tweeners.emplace_back(t);
}

float TweenManager::PlayTime() const {
  float longest = 0.0f;
  // The longest sum counts, not the longest duration: 0 + 0.3 and 0.25 + 0.1 give 0.35.
  for (const auto& t : tweeners)
    if (t) longest = std::max(longest, t->delay + t->duration);
  return longest;
}

void TweenManager::Play(std::function<void()> finish) {
  onFinish = std::move(finish);
  SetActive(true);
  for (auto& t : tweeners) {
    if (!t) continue;
    t->Play(true);
    t->ResetToBeginning();
    t->SetEnabled(true);
  }
  StopFinish();
  _animating = true;
  coroOnFinish = StartSequence(FinishAfter(PlayTime()));
  // An inactive manager cannot wait; it finishes at once rather than never.
  if (!coroOnFinish && _animating) {
    _animating = false;
    if (onFinish) onFinish();
  }
}

engine::Sequence TweenManager::FinishAfter(float seconds) {
  co_await engine::WaitRealSeconds(seconds);
  if (stopAction == StopAction::Disable) SetActive(false);
  _animating = false;
  // Dropped before the callback, so a callback that calls Play does not stop the sequence it is
  // running in.
  coroOnFinish = {};
  if (onFinish) {
    // A copy is called because a nested Play replaces onFinish while the function is still
    // running.
    auto fn = onFinish;
    fn();
  }
}

void TweenManager::StopFinish() {
  if (coroOnFinish) StopSequence(coroOnFinish);
  coroOnFinish = {};
}

void TweenManager::ResetToBeginning() {
  for (auto& t : tweeners) {
    if (!t) continue;
    t->gameObject().SetActive(true);
    t->Finish();
    t->ResetToBeginning();
  }
  StopFinish();
  _animating = false;
}

void TweenManager::StopPlay() {
  for (auto& t : tweeners) {
    if (!t) continue;
    t->gameObject().SetActive(true);
    t->Finish();
  }
  StopFinish();
  _animating = false;
}

void TweenManager::SetActive(bool isActive) {
  for (auto& t : tweeners)
    if (t) t->gameObject().SetActive(isActive);
}

}  // namespace game
