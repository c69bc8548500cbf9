/*
 * Shows a card once per run and times it on unscaled time. Update waits until control is granted,
 * then fades and hides the card; a file-wide flag stops other instances repeating it.
 */
#include "game/fighter/KeyHintCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIWidget.h"
#include "game/fighter/InputController.h"
#include "game/fighter/TouchControlsSwitch.h"

namespace game {

namespace {
// Once per run: the first fight teaches the keys, later ones do not repeat it.
bool gShownThisRun = false;
}  // namespace

void KeyHintCard::ResetForRun() { gShownThisRun = false; }
void KeyHintCard::HoldBackForRun() { gShownThisRun = true; }

void KeyHintCard::Start() {
  if (card) card->gameObject().SetActive(false);
}

void KeyHintCard::Update() {
  if (done_ || !card) return;
  const float now = engine::Time::unscaledTime();
  if (shownAt_ < 0.0f) {
    if (!input || !input->canControl() || gShownThisRun) return;
    if (touchControls && touchControls->shown()) return;
    // Set only when the card really appears, so waiting behind the touch controls does not use up
    // the run's one showing.
    gShownThisRun = true;
    shownAt_ = now;
    card->gameObject().SetActive(true);
  }
  const float left = showTime - (now - shownAt_);
  if (left <= 0.0f || !input->canControl()) {
    Hide();
    return;
  }
  // With the defaults, 6.5 seconds in leaves 0.5, so alpha is 0.5.
  card->SetAlpha(left < fadeTime ? left / fadeTime : 1.0f);
}

void KeyHintCard::Hide() {
  done_ = true;
  if (card) card->gameObject().SetActive(false);
}

}  // namespace game
