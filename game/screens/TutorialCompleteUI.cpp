/*
 * Pays the tutorial reward and leads the player out through a timed sequence. Show stores the
 * callback, opens the screen and adds the coins; an accepted click then hands over to Closing,
 * which does the teardown and runs the callback last. The closing_ flag joins the two halves: Show
 * clears it and the first accepted click sets it.
 */
#include "game/screens/TutorialCompleteUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/common/Currency.h"
#include "game/data/UserData.h"
#include "game/match/TutorialController.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/ScreenKit.h"

namespace game {

void TutorialCompleteUI::Show(std::function<void()> onComplete) {
  onCompleteTutorial = std::move(onComplete);
  closing_ = false;
  SShow();
  UserData::EarnCurrency(Currency{Currency::CurrencyType::Coin, kRewardCoins});
}

void TutorialCompleteUI::ClickMenu() {
  if (closing_ || !IsShow || !CanClick()) return;
  // Set before the sequence starts, so a second press during its 0.4 seconds of waiting cannot
  // start another.
  closing_ = true;
  StartSequence(Closing());
}

engine::Sequence TutorialCompleteUI::Closing() {
  HHide();
  co_await engine::WaitRealSeconds(0.2f);
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.5f);
  // This wait lets the loading screen come up, so the tutorial is removed and the menu opened
  // behind it.
  co_await engine::WaitRealSeconds(0.2f);
  if (TutorialController* tutorial = TutorialController::gInstance()) tutorial->DestroyTutorial();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
  // Moved out and cleared before the call, so the callback runs once and may itself call Show with
  // a new one.
  std::function<void()> next = std::move(onCompleteTutorial);
  onCompleteTutorial = nullptr;
  if (next) next();
}

TutorialCompleteUI* TutorialCompleteUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "TutorialCompleteUI", 34);
  ScreenKit::AddVeil(parts.group, engine::Color(0.02f, 0.03f, 0.06f, 0.8f));
  auto* screen = parts.root->AddComponent<TutorialCompleteUI>();
  screen->closeOnBack = false;
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  ScreenKit::DialogBack(content, {1000, 640});
  engine::Label* title = UIFactory::Text(content, "Title", "WELL DONE!", {0, 220}, 90, ScreenKit::kGold);
  title->outlineWidth = 6.0f;
  title->depth = 3;
  engine::Label* hint = UIFactory::Text(content, "Hint", "You are ready for the arena.", {0, 120}, 40,
                                        engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  hint->depth = 3;
  // Reads "+1000 :coin", built from the same constant that Show pays, so text and payment stay
  // equal.
  engine::Label* reward =
      UIFactory::Text(content, "Reward", "+" + std::to_string(kRewardCoins) + " :coin", {0, 0}, 80);
  reward->depth = 3;
  ScreenKit::Button(content, "Menu", "MENU", {0, -190}, {420, 130}, ScreenKit::kGreen,
                    [screen] { screen->ClickMenu(); });
  screen->_group = parts.group;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
