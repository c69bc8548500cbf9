/*
 * Presents the daily login reward and pays it plain or doubled. CheckDaily asks DailyReward for
 * today's item; without one it goes straight to the caller's callback, otherwise it marks the
 * cards and shows the screen. Either claim ends in Pay, which marks the reward paid, adds the
 * coins and hides the screen. Once hidden, RunOnHide passes control back to the caller, so the
 * callback given to CheckDaily is what continues the game's flow.
 */
#include "game/progression/DailyRewardUI.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/DailyReward.h"
#include "game/progression/DailyRewardItemUI.h"
#include "game/progression/RewardContent.h"
#include "game/progression/ShopKit.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"
#include "game/services/CorvaneBridge.h"

namespace game {

void DailyRewardUI::CheckDaily(std::function<void()> hide) {
  onHide = std::move(hide);
  const std::optional<int> index = DailyReward::OfferToday();
  // An empty card list, as after a failed content load, also goes straight to the callback, so the
  // caller is not left waiting.
  if (!index || dailyRewardItemUis.empty()) {
    RunOnHide();
    return;
  }
  // LoginCount is always 0 … 4; the content holds exactly five day items.
  const size_t today = static_cast<size_t>(*index) % dailyRewardItemUis.size();
  // With index 2, cards 0 and 1 get the tick, card 2 the border, and cards 3 and 4 stay plain.
  for (size_t i = 0; i < dailyRewardItemUis.size(); ++i) {
    if (!dailyRewardItemUis[i]) continue;
    dailyRewardItemUis[i]->isSelected = i == today;
    dailyRewardItemUis[i]->isClaimed = i < today;
  }
  todayEarn = dailyRewardItemUis[today] ? dailyRewardItemUis[today]->earnAmount : 0;
  if (lblClaimX2) lblClaimX2->text = "x2  " + std::to_string(2 * todayEarn) + " :coin";
  // Clears what the previous offer left behind, since the same screen object serves later days
  // too.
  paid_ = false;
  claim_.Cancel();
  SShow();
}

void DailyRewardUI::ClickClaim() {
  // A pending video blocks the plain claim as well, so the two cannot both be started for one
  // reward.
  if (paid_ || claim_.pending() || !CanClick()) return;
  Pay(todayEarn);
}

void DailyRewardUI::ClickClaimX2() {
  if (paid_ || claim_.pending() || !CanClick()) return;
  const bool shown = claim_.Request([this] {
    // The callback runs when the ad completes, possibly much later, so the paid state is tested
    // again here.
    if (paid_) return;
    Pay(2 * todayEarn);
    CorvaneBridge::LogEvent("Rewarded_DailyReward");
  });
  // No ad was shown and nothing was paid; the screen stays open, and the plain claim is still
  // there to use.
  if (!shown) ShopKit::Say("No video right now.\nTry again in a moment.");
}

void DailyRewardUI::Pay(int64_t amount) {
  // Set before the coins are added, so anything that reacts to the coin change already finds the
  // reward paid.
  paid_ = true;
  DailyReward::Pay(amount);
  ShopKit::Say(DailyReward::RewardMessage(amount));
  HHide();
}

void DailyRewardUI::HHide() {
  // Read before the base call, which may change IsShow. Without a hide tween the callback is run
  // from here; with one, OnHideDone does it.
  const bool instant = IsShow && !_tweenManagerHIDE;
  GameUI<DailyRewardUI>::HHide();
  if (instant) RunOnHide();
}

void DailyRewardUI::OnHideDone() {
  GameUI<DailyRewardUI>::OnHideDone();
  RunOnHide();
}

void DailyRewardUI::RunOnHide() {
  // Taken first: the callback may offer again.
  auto hide = std::move(onHide);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
  // call then finds nothing to run.
  onHide = nullptr;
  if (hide) hide();
}

void DailyRewardUI::Start() {
  // The menu's button: today's reward comes by itself when the game starts.
  ScreenDirectory::Register(ScreenDirectory::kDailyReward, this, [this] {
    if (IsShow) return;
    // OfferToday has already moved the index on, so this names the next day: after item 0 the
    // count is 1 and the text says Day 2, and after item 4 it wraps to Day 1.
    ShopKit::Say("Today's reward is yours.\nCome back tomorrow\nfor Day " +
                 std::to_string(DailyReward::LoginCount() + 1) + "!");
  });
}

// --- layout ---------------------------------------------------------------------------------

DailyRewardUI* DailyRewardUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "DailyRewardUI", 33);
  ScreenKit::AddVeil(parts.group, engine::Color(0.02f, 0.03f, 0.06f, 0.8f));
  auto* screen = parts.root->AddComponent<DailyRewardUI>();
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  ScreenKit::DialogBack(content, {1560, 820});
  engine::Label* title = UIFactory::Text(content, "Title", "DAILY REWARD", {0, 330}, 80, ScreenKit::kGold);
  title->outlineWidth = 6.0f;
  title->depth = 3;
  engine::Label* hint = UIFactory::Text(content, "Hint", "Come back every day for bigger gifts!", {0, 245},
                                        36, engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  hint->depth = 3;

  std::vector<RewardContent::DayItem> days;
  // A content error is logged and leaves the list empty, so the screen is still built, only
  // without cards.
  try {
    days = RewardContent::LoadDefault().dailyReward;
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string(e.what()) + " (no daily reward is offered)");
  }
  engine::GameObject* row = UIFactory::Object(content, "Days", {0, 30});
  const float step = 290.0f;
  // Centres the row: five cards give -290 × 4 / 2 = -580, so they stand at -580, -290, 0, 290 and
  // 580. The size test keeps the unsigned size() - 1 from wrapping around on an empty list.
  const float first = -step * static_cast<float>(days.size() > 0 ? days.size() - 1 : 0) / 2.0f;
  for (size_t i = 0; i < days.size(); ++i)
    screen->dailyRewardItemUis.emplace_back(
        DailyRewardItemUI::Build(row, "Day" + std::to_string(i + 1),
                                 {first + step * static_cast<float>(i), 0}, days[i].day, days[i].earnAmount));

  screen->btnClaim = ShopKit::LabelButton(content, "Claim", "CLAIM", {-250, -290}, {400, 130},
                                          ScreenKit::kBlue, 52, [screen] { screen->ClickClaim(); });
  screen->btnClaimX2 = ShopKit::LabelButton(content, "ClaimX2", "x2", {250, -290}, {440, 130},
                                            ScreenKit::kGreen, 46, [screen] { screen->ClickClaimX2(); });
  // Kept because CheckDaily rewrites this caption with the doubled amount for each offer.
  screen->lblClaimX2 = ShopKit::LabelOf(screen->btnClaimX2.get());
  // Moves the caption right, clear of the video icon placed at the button's left side.
  screen->lblClaimX2->transform().SetLocalPosition({30, 0});
  engine::UISprite* video = UIFactory::Sprite(&screen->btnClaimX2->gameObject(), "Video", "video", {-165, 0},
                                              {64, 64}, engine::Color::white());
  video->depth = 6;

  screen->_group = parts.group;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
