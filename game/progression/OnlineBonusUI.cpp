/*
 * Runs the online bonus dialog, where the player takes the plain amount, watches an ad for five
 * times as much, or leaves it for later. Both claims end in Pay, which marks the bonus paid,
 * credits the coins, restarts the timer, hides the dialog and shows a message. The paid_ flag and
 * the pending ad request together keep one showing from paying twice. Start registers the opener,
 * which shows the dialog only when OnlineBonus reports it ready.
 */
#include "game/progression/OnlineBonusUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/OnlineBonus.h"
#include "game/progression/ShopKit.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"
#include "game/services/CorvaneBridge.h"

namespace game {
namespace {
// The "x5" texts in SShow and Build are written out by hand and have to change together with this
// number.
constexpr int64_t kAdMultiplier = 5;
}  // namespace

int64_t OnlineBonusUI::earnAmount() const { return OnlineBonus::earnAmount(); }

void OnlineBonusUI::SShow() {
  // Only a fresh opening resets the state; a repeated call while the dialog is up must not drop a
  // running ad request or allow a second payment.
  if (!IsShow) {
    paid_ = false;
    claim_.Cancel();
  }
  GameUI<OnlineBonusUI>::SShow();
  // At level 10 the bonus is 10 × 200 + 2000 = 4000, so the labels read "+4000 :coin" and "x5
  // 20000 :coin".
  if (lblAmount) lblAmount->text = "+" + std::to_string(earnAmount()) + " :coin";
  if (lblAmountX5) lblAmountX5->text = "x5  " + std::to_string(kAdMultiplier * earnAmount()) + " :coin";
}

void OnlineBonusUI::ClickClaim() {
  if (paid_ || claim_.pending() || !CanClick()) return;
  Pay(earnAmount());
}

void OnlineBonusUI::ClickClaimX2() {
  if (paid_ || claim_.pending() || !CanClick()) return;
  const bool shown = claim_.Request([this] {
    // The ad may finish long after the click, so the flag is tested again before paying.
    if (paid_) return;
    Pay(kAdMultiplier * earnAmount());
    CorvaneBridge::LogEvent("Rewarded_OnlineBonus");
  });
  // No ad could be shown: nothing is paid and the dialog stays open, so the plain claim still
  // works.
  if (!shown) ShopKit::Say("No video right now.\nTry again in a moment.");
}

void OnlineBonusUI::ClickBack() {
  if (!CanClick()) return;
  // Left for later: the timer is not restarted, so the menu's button stays ready.
  claim_.Cancel();
  HHide();
}

void OnlineBonusUI::Pay(int64_t amount) {
  // Set before anything else, so a click arriving while the dialog hides is refused.
  paid_ = true;
  OnlineBonus::Pay(amount);
  HHide();
  ShopKit::Say(OnlineBonus::RewardMessage(amount));
}

void OnlineBonusUI::Awake() {
  GameUI<OnlineBonusUI>::Awake();
  // A duplicate instance must not restart the wait that the real one began.
  if (IsSingletonInstance()) OnlineBonus::StartTimer();
}

void OnlineBonusUI::Start() {
  ScreenDirectory::Register(ScreenDirectory::kOnlineBonus, this, [this] {
    if (OnlineBonus::IsReady()) {
      SShow();
      return;
    }
    ShopKit::Say("Online bonus\nready in " + OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks()));
  });
}

// The ad callback captures this object, so the request is dropped when the dialog is disabled.
void OnlineBonusUI::OnDisable() { claim_.Cancel(); }

OnlineBonusUI* OnlineBonusUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "OnlineBonusUI", 33);
  ScreenKit::AddVeil(parts.group, engine::Color(0.02f, 0.03f, 0.06f, 0.8f));
  auto* screen = parts.root->AddComponent<OnlineBonusUI>();
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  ScreenKit::DialogBack(content, {1000, 760});
  engine::Label* title = UIFactory::Text(content, "Title", "ONLINE BONUS", {0, 300}, 76, ScreenKit::kGold);
  title->outlineWidth = 6.0f;
  title->depth = 3;
  engine::Label* hint = UIFactory::Text(content, "Hint", "Thanks for playing! A gift every five minutes.",
                                        {0, 220}, 32, engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  hint->depth = 3;
  engine::UISprite* clock =
      UIFactory::Sprite(content, "Clock", "clock", {0, 90}, {150, 150}, ScreenKit::kBlue);
  clock->depth = 3;
  screen->lblAmount = UIFactory::Text(content, "Amount", "", {0, -40}, 70);
  screen->lblAmount->depth = 3;
  screen->btnClaim = ShopKit::LabelButton(content, "Claim", "CLAIM", {-230, -200}, {380, 120},
                                          ScreenKit::kBlue, 50, [screen] { screen->ClickClaim(); });
  screen->btnClaimX5 = ShopKit::LabelButton(content, "ClaimX5", "x5", {210, -200}, {420, 120},
                                            ScreenKit::kGreen, 42, [screen] { screen->ClickClaimX2(); });
  // The button's own label doubles as the amount text: SShow replaces its "x5" on each opening. It
  // is shifted right to leave room for the video icon.
  screen->lblAmountX5 = ShopKit::LabelOf(screen->btnClaimX5.get());
  screen->lblAmountX5->transform().SetLocalPosition({30, 0});
  engine::UISprite* video = UIFactory::Sprite(&screen->btnClaimX5->gameObject(), "Video", "video", {-155, 0},
                                              {60, 60}, engine::Color::white());
  video->depth = 6;
  screen->btnBack = ShopKit::LabelButton(content, "Later", "LATER", {0, -320}, {260, 80},
                                         ScreenKit::kPanelLight, 34, [screen] { screen->ClickBack(); });
  screen->_group = parts.group;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
