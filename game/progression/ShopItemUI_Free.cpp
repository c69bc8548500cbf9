/*
 * Builds and runs a shop card that pays coins or gems for a watched rewarded ad. Build makes the
 * widgets and stores the pack name and amount, which Start later writes to the labels. A click
 * goes through ClickWatch to claim_, which gets Pay as its callback; Pay then takes the view from
 * offer_ and reports the reward. RefreshLeft redraws from offer_ and claim_, so it has to run
 * after either of them changes.
 */
#include "game/progression/ShopItemUI_Free.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/ShopKit.h"
#include "game/screens/App.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/ScreenKit.h"
#include "game/services/CorvaneBridge.h"

namespace game {
namespace {
// An empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void ShopItemUI_Free::ClickWatch() {
  if (offer_.Left() <= 0 || claim_.pending()) return;
  if (!btnWatch || !App::CanClick(&btnWatch->gameObject())) return;
  if (offer_.type() == Currency::CurrencyType::Gem && Blank(_packName)) return;
  // The callback captures this, so OnDisable has to cancel the claim. The refresh that follows
  // dims the button at once when the claim is now pending.
  if (!claim_.Request([this] { Pay(); })) ShopKit::Say("No video right now.\nTry again in a moment.");
  RefreshLeft();
}

void ShopItemUI_Free::Pay() {
  // The allowance is checked again: the ad ends long after the click.
  if (offer_.Claim(amount)) {
    ShopKit::Say(offer_.RewardMessage(amount));
    CorvaneBridge::LogEvent(offer_.AnalyticsEvent());
  }
  RefreshLeft();
}

// The label sits outside groupWatchAds, so with 0 views left the button disappears but the text
// stays.
void ShopItemUI_Free::RefreshLeft() {
  if (lblLeft) lblLeft->text = offer_.LeftText();
  if (groupWatchAds) groupWatchAds->SetActive(offer_.Left() > 0);
  if (sprWatch) sprWatch->color.a = claim_.pending() ? 0.5f : 1.0f;
}

void ShopItemUI_Free::Start() {
  if (lblPackName) lblPackName->text = _packName;
  if (lblAmount) lblAmount->text = "+" + std::to_string(amount);
  offer_.Refill();
  RefreshLeft();
}

void ShopItemUI_Free::OnDisable() {
  // The shop closed while the ad played: nothing pays for it any more.
  claim_.Cancel();
}

void ShopItemUI_Free::Update() {
  // Pay refreshes only when it is called, so a claim that ends without paying is noticed here by
  // polling. Once the alpha is back at 1 the test fails early and idle frames do no work.
  if (sprWatch && sprWatch->color.a < 1.0f && !claim_.pending()) RefreshLeft();
}

ShopItemUI_Free* ShopItemUI_Free::Build(engine::GameObject* parent, Currency::CurrencyType currency,
                                        const std::string& packName, int64_t amount) {
  using engine::UIFactory;
  const bool gem = currency == Currency::CurrencyType::Gem;
  engine::GameObject* root = UIFactory::Object(parent, gem ? "FreeGem" : "FreeCoin");
  // The casts give both branches one type; the subclass chosen fixes the currency of offer_.
  ShopItemUI_Free* item = gem ? static_cast<ShopItemUI_Free*>(root->AddComponent<ShopItemUI_Gem>())
                              : static_cast<ShopItemUI_Free*>(root->AddComponent<ShopItemUI_Coin>());
  AutoSetDragScrollView::Attach(root);
  item->_packName = packName;
  item->amount = amount;
  engine::UISprite* back = UIFactory::Box(root, "Back", {0, 10}, {420, 600}, ScreenKit::kPanelLight);
  back->depth = 1;
  item->lblPackName = UIFactory::Text(root, "PackName", "", {0, 250}, 40, ScreenKit::kGold);
  item->lblPackName->depth = 4;
  engine::UISprite* icon =
      UIFactory::Sprite(root, "Icon", gem ? "gem" : "coin", {0, 110}, {170, 170},
                        gem ? engine::Color(0.45f, 0.85f, 1.0f, 1.0f) : ScreenKit::kGold);
  icon->depth = 4;
  item->lblAmount = UIFactory::Text(root, "Amount", "", {0, -30}, 64);
  item->lblAmount->depth = 4;
  item->lblLeft = UIFactory::Text(root, "Left", "", {0, -270}, 32, engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  item->lblLeft->depth = 4;

  engine::GameObject* watch = UIFactory::Object(root, "WatchAds", {0, -150});
  engine::UISprite* fader = ShopKit::Fader(watch, "Fade", {0, 0});
  item->btnWatch = ShopKit::LabelButton(&fader->gameObject(), "Watch", "FREE", {0, 0}, {300, 100},
                                        ScreenKit::kGreen, 46, [item] { item->ClickWatch(); });
  engine::UISprite* play = UIFactory::Sprite(&item->btnWatch->gameObject(), "Play", "video", {-100, 0},
                                             {56, 56}, engine::Color::white());
  // LabelButton puts the button at depth 3, so the icon lands at 5, above the button's face.
  play->depth = item->btnWatch->widget()->depth + 2;
  item->sprWatch = fader;
  item->groupWatchAds = watch;
  return item;
}

}  // namespace game
