/*
 * Runs the end of a level: it shows the result, pays out the mission rewards and leads on to the
 * next level or the menu. SShow resets the state and fills the rows, then starts CoinAnimation,
 * which counts up each row and adds it to the purse before the leave buttons appear. The video
 * offer pays a bonus on top of the same total. Both exits hide the screen and finish in the Leave
 * sequence. `payouts` and `totalCoin`, set in FillRows, are what the later steps work from.
 */
#include "game/screens/EndgameUI.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/common/IngameChallenge.h"
#include "game/data/UserData.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/screens/IngameChallengerItemUI.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/ScreenKit.h"
#include "game/services/CorvaneBridge.h"

namespace game {

namespace {
std::string PlusCoins(double v) { return "+" + std::to_string(std::llround(v)) + " :coin"; }
}  // namespace

// Drops fractions and treats negative times as 0. 125.9 becomes 125 seconds, shown as "2:05";
// minutes are not split into hours, so 3725 gives "62:05".
std::string EndgameUI::FormatTime(float seconds) {
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  const int s = whole % 60;
  return std::to_string(whole / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// The order matters: FillRows sets the total that PlaceShareButton and the mission progress read,
// and the payouts that CoinAnimation walks through. Clearing `leaving_` here is what lets the exit
// buttons work again on the next showing.
void EndgameUI::SShow(bool isWin) {
  GameUI<EndgameUI>::SShow();
  if (_tweenManagerShowButton) _tweenManagerShowButton->SetActive(false);
  buttonsShown_ = false;
  coinsCounted_ = false;
  leaving_ = false;
  videoOffer_.Reset();
  if (bannerWin) bannerWin->SetActive(isWin);
  if (bannerLose) bannerLose->SetActive(!isWin);
  ShowStats(isWin);
  if (x2CoinGroup) x2CoinGroup->SetActive(true);
  if (x2CoinVipGroup) x2CoinVipGroup->SetActive(true);
  FillRows();
  PlaceShareButton();
  // Reports the whole total at once, ahead of the animation that pays it in row by row.
  MatchProgressFeed::AddMissionProgress(MissionType::EarnCoin, static_cast<int64_t>(totalCoin));
  // A count left over from an earlier showing would write to the same labels and pay from the new
  // payouts, so it is stopped before the new one starts.
  if (coinAnimation_) StopSequence(coinAnimation_);
  coinAnimation_ = StartSequence(CoinAnimation());
}

// Expects the stored level to have moved on already after a win: with 8 stored, a win reads "Level
// 7 cleared" and a loss "Level 8".
void EndgameUI::ShowStats(bool isWin) {
  if (lblResult)
    lblResult->text = isWin ? "Level " + std::to_string(UserData::CurrentLevel() - 1) + " cleared"
                            : "Level " + std::to_string(UserData::CurrentLevel());
  if (!lblStats) return;
  GameController* game = GameController::gInstance();
  // Without a controller a default summary is shown, so no figures remain from the match before.
  const GameController::LevelSummary s = game ? game->lastLevel : GameController::LevelSummary{};
  lblStats->text = "Kills [FFD040]" + std::to_string(s.kills) + "[-]    Damage [FFD040]" +
                   std::to_string(static_cast<long long>(s.damage)) + "[-]    Time [FFD040]" +
                   FormatTime(s.seconds) + "[-]";
}

// Matches missions to rows by index. Rows without a mission are hidden, and missions beyond the
// last row are neither shown nor paid.
void EndgameUI::FillRows() {
  const std::vector<IngameChallenge> missions = IngameChallenges::Current();
  payouts.clear();
  totalCoin = 0;
  for (size_t i = 0; i < _ingameChallengerItemUis.size(); ++i) {
    IngameChallengerItemUI* row = _ingameChallengerItemUis[i].get();
    const bool has = i < missions.size();
    if (row) row->gameObject().SetActive(has);
    if (!has) continue;
    const IngameChallenge& m = missions[i];
    // Rewards grow without bound with the level; the payout saturates rather than overflow.
    int64_t payout = 0;
    // An unfinished mission stops at the first test and keeps a payout of 0. On overflow the
    // builtin has already stored a wrapped value, which the next line replaces.
    if (m.done && __builtin_mul_overflow(m.reward, static_cast<int64_t>(kPayoutMultiplier), &payout))
      payout = INT64_MAX;
    if (row) {
      row->SetMission(m);
      if (row->lblCoinEarn) row->lblCoinEarn->text = "0";
      row->SetAlpha(m.done ? 1.0f : 0.5f);
    }
    // Unfinished missions add their 0 too, which keeps index i the same row in CoinAnimation.
    payouts.push_back(payout);
    totalCoin += static_cast<double>(payout);
  }
}

void EndgameUI::PlaceShareButton() {
  if (!btnShare) return;
  // The offer only grows in when there are coins to multiply; without it the share button
  // would sit alone left of centre.
  const float x = totalCoin > 0 ? kShareBesideOfferX : 0.0f;
  btnShare->transform().SetLocalPosition({x, btnShare->transform().localPosition().y});
}

void EndgameUI::HHide() {
  GameUI<EndgameUI>::HHide();
  buttonsShown_ = false;
}

// Pays one row after another, each counted up over about 0.4 seconds. With a fixed step of 0.02 s
// that is 20 steps, so a payout of 500 shows 0, 25, 50 up to 475 and then exactly 500. A payout of
// 0 skips the loop and takes no time.
engine::Sequence EndgameUI::CoinAnimation() {
  // The tween drives this same scale, so it is ended first and the offer is then set to zero size.
  if (buttonWatchVideo) {
    buttonWatchVideo->Finish();
    buttonWatchVideo->transform().SetLocalScale({0, 0});
  }
  RefreshWatchButton();
  for (auto& row : _ingameChallengerItemUis)
    if (row && row->lblCoinEarn) row->lblCoinEarn->text = "+0";
  for (size_t i = 0; i < payouts.size(); ++i) {
    const double payout = static_cast<double>(payouts[i]);
    IngameChallengerItemUI* row =
        i < _ingameChallengerItemUis.size() ? _ingameChallengerItemUis[i].get() : nullptr;
    engine::Label* label = row ? row->lblCoinEarn.get() : nullptr;
    const int steps = static_cast<int>(std::lround(0.4f / engine::Time::fixedDeltaTime()));
    // A fixed step longer than 0.8 s rounds to 0 steps; the whole payout is then one step, which
    // avoids dividing by zero.
    const double step = steps > 0 ? payout / steps : payout;
    for (double v = 0; v < payout && step > 0; v += step) {
      if (label) label->text = PlusCoins(v);
      co_await engine::WaitFixedStep();
    }
    if (label) label->text = PlusCoins(payout);
    // Adds the whole number from `payouts`, not the fractional count on the label, and reads the
    // balance afresh so coins gained during the count are kept.
    UserData::SetCoin(UserData::Coin() + payouts[i]);
  }
  coinsCounted_ = true;
  // The offer gets two seconds on its own before the leave buttons appear. With nothing earned
  // there is no offer and the wait is half a second.
  if (totalCoin > 0) {
    if (buttonWatchVideo) buttonWatchVideo->PlayForward();
    if (lblCoinEarnWatchVideo) lblCoinEarnWatchVideo->text = PlusCoins(kVideoMultiplier * totalCoin);
    co_await engine::WaitRealSeconds(2.0f);
  } else {
    co_await engine::WaitRealSeconds(0.5f);
  }
  // The sequence is about to end, so its handle is dropped; otherwise the next SShow would try to
  // stop a finished one.
  coinAnimation_ = {};
  ShowButton();
}

void EndgameUI::ShowButton() {
  buttonsShown_ = true;
  if (_tweenManagerShowButton) _tweenManagerShowButton->Play(nullptr);
}

void EndgameUI::HideButton() {
  buttonsShown_ = false;
  if (_tweenManagerHideButton) _tweenManagerHideButton->Play(nullptr);
}

void EndgameUI::ClickShare() {
  // Built once and used twice, so the message box quotes exactly the text that was shared.
  const std::string text =
      "I fight on at level " + std::to_string(UserData::CurrentLevel()) + " in Silkstrike!";
  const bool shared = CorvaneBridge::ShareGame(text);
  MessageBoxManager::Show(MessageBoxConfig().SetText(
      shared ? "Copied to the clipboard:\n[FFD040]" + text + "[-]" : "Sharing is not available here."));
}

void EndgameUI::RefreshWatchButton() {
  if (btnWatchVideo) btnWatchVideo->SetIsEnabled(videoOffer_.available());
}

void EndgameUI::ClickWatchVideo() {
  if (!videoOffer_.available() || totalCoin <= 0) return;
  // Fixed at the moment of the click, because another showing may change `totalCoin` before the
  // video ends. The payouts themselves are added separately, so this comes on top of them.
  const int64_t bonus = static_cast<int64_t>(kVideoMultiplier * totalCoin);
  // The callbacks may run after this screen is gone, so they hold a checked reference instead of
  // `this`. The coins are added before that check, so the reward is paid either way; the check
  // guards just the button work.
  const bool asked = videoOffer_.Request(
      [ref = engine::Ref<EndgameUI>(this), bonus] {
        UserData::SetCoin(UserData::Coin() + bonus);
        CorvaneBridge::LogEvent("Rewarded_EndGameX5Coin");
        if (!ref) return;
        if (ref->buttonWatchVideo) ref->buttonWatchVideo->PlayReverse();
        ref->RefreshWatchButton();
      },
      [ref = engine::Ref<EndgameUI>(this)] {
        if (ref) ref->RefreshWatchButton();
      });
  if (!asked)
    MessageBoxManager::Show(MessageBoxConfig().SetText("No video is ready yet.\nTry again in a moment."));
  // The request may have changed whether the offer is available, so the button is brought up to
  // date at once, without waiting for a callback.
  RefreshWatchButton();
}

// `leaving_` is shared with ClickMenu and stays set until the next SShow, so one showing starts a
// single Leave, whichever button comes first. It is set before hiding, which closes the way for a
// second click during the fade.
void EndgameUI::ClickContinue() {
  if (leaving_ || !CanClick()) return;
  leaving_ = true;
  HHide();
  StartSequence(Leave(false));
}

void EndgameUI::ClickMenu() {
  if (leaving_ || !CanClick()) return;
  leaving_ = true;
  HHide();
  StartSequence(Leave(true));
}

// Waits in real time, so a stopped game clock does not hold it up. The change of level or menu
// comes 0.2 s after FakeShow is given 0.4 s, halfway through that time.
engine::Sequence EndgameUI::Leave(bool toMenu) {
  co_await engine::WaitRealSeconds(0.2f);
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.4f);
  co_await engine::WaitRealSeconds(0.2f);
  // Looked up after the waits, since a pointer taken before them could have gone stale.
  GameController* game = GameController::gInstance();
  if (!toMenu) {
    if (game) game->ContinuePlay();
    co_return;
  }
  // The old match is cleared before the menu is shown.
  if (game) game->DestroyOld();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
}

// --- layout ---------------------------------------------------------------------------------

namespace {

engine::GameObject* Banner(engine::GameObject* content, const char* name, const char* text,
                           engine::Color color, const char* icon, float iconSize) {
  using engine::UIFactory;
  // Both banners sit at the same spot, and SShow turns one on and the other off.
  engine::GameObject* b = UIFactory::Object(content, name, {0, 320});
  UIFactory::Box(b, "Ribbon", {0, 0}, {920, 150}, color)->depth = 1;
  UIFactory::Sprite(b, "IconL", icon, {-375, 0}, {iconSize, iconSize}, engine::Color::white())->depth = 2;
  UIFactory::Sprite(b, "IconR", icon, {375, 0}, {iconSize, iconSize}, engine::Color::white())->depth = 2;
  engine::Label* label = UIFactory::Text(b, "Text", text, {0, 0}, 96);
  label->outlineWidth = 7.0f;
  label->depth = 3;
  return b;
}

engine::GameObject* Badge(engine::GameObject* parent, const char* name, const char* text, engine::Vector2 pos,
                          engine::Color color) {
  using engine::UIFactory;
  engine::UISprite* b = UIFactory::Box(parent, name, pos, {122, 54}, color);
  b->depth = 2;
  UIFactory::Text(&b->gameObject(), "Text", text, {0, 0}, 30)->depth = 3;
  return &b->gameObject();
}

// Makes a player for the tweens on `buttons` that belong to one group. It gets its own object
// under the root, so turning `buttons` off does not turn the manager off with it.
TweenManager* ButtonsManager(engine::GameObject* root, engine::GameObject* buttons, const char* name,
                             float group, TweenManager::StopAction stop) {
  auto* m = engine::UIFactory::Object(root, name)->AddComponent<TweenManager>();
  m->_tweenTargets = buttons;
  m->tweenGroup = group;
  m->stopAction = stop;
  return m;
}

}  // namespace

EndgameUI* EndgameUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "EndgameUI", 30);
  auto* screen = parts.root->AddComponent<EndgameUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {0, -20});
  UIFactory::Box(content, "Back", {0, -20}, {1100, 860}, ScreenKit::kPanel)->depth = 0;

  engine::GameObject* win = Banner(content, "BannerWin", "VICTORY!", ScreenKit::kGold, "trophy", 110);
  engine::GameObject* lose = Banner(content, "BannerLose", "DEFEATED", ScreenKit::kRed, "cross", 90);

  engine::Label* result =
      UIFactory::Text(content, "Result", "", {0, 200}, 50, engine::Color(0.85f, 0.88f, 0.95f, 1));
  result->depth = 2;
  engine::Label* stats =
      UIFactory::Text(content, "Stats", "", {0, 140}, 36, engine::Color(0.85f, 0.88f, 0.95f, 1));
  stats->depth = 2;
  engine::GameObject* x2 = Badge(content, "X2Coin", "x2 :coin", {325, 200}, ScreenKit::kOrange);
  engine::GameObject* vip =
      Badge(content, "X2CoinVip", "VIP +1", {452, 200}, engine::Color(0.7f, 0.4f, 0.95f, 1.0f));

  // Three rows at heights 50, -40 and -130. This count also caps how many missions FillRows can
  // pay.
  for (int i = 0; i < 3; ++i)
    screen->_ingameChallengerItemUis.emplace_back(IngameChallengerItemUI::Build(
        content, "Row" + std::to_string(i), {0, 50.0f - 90.0f * static_cast<float>(i)}, 960, false));

  engine::Button* watch = ScreenKit::Button(content, "WatchVideo", "+0", {60, -245}, {480, 110},
                                            ScreenKit::kOrange, [screen] { screen->ClickWatchVideo(); });
  UIFactory::Sprite(&watch->gameObject(), "Icon", "video", {-180, 0}, {66, 66}, engine::Color::white())
      ->depth = 4;
  // Moved right to make room for the icon at -180.
  watch->gameObject().FindChild("Label")->transform().SetLocalPosition({30, 0});
  auto* grow = watch->gameObject().AddComponent<engine::TweenScale>();
  grow->from = {0, 0};
  grow->to = {1, 1};
  grow->duration = 0.3f;
  grow->method = engine::UIEase::BounceOut;
  grow->tweenGroup = 7;
  grow->SetEnabled(false);
  // Hover and press effects would change the same scale that the grow tween drives, so both are
  // held at 1.
  watch->hoverScale = watch->pressedScale = 1.0f;
  // Keeps the offer out of sight until CoinAnimation plays the tween forward.
  watch->transform().SetLocalScale({0, 0});
  engine::Button* share =
      UIFactory::IconButton(content, "Share", "arrow", {kShareBesideOfferX, -245}, 100, ScreenKit::kBlue);
  share->onClick.Add([screen] { screen->ClickShare(); });

  // The two buttons appear together once the coins are counted.
  engine::GameObject* buttons = UIFactory::Object(content, "Buttons", {0, -375});
  ScreenKit::Button(buttons, "Continue", "CONTINUE", {130, 0}, {480, 120}, ScreenKit::kGreen,
                    [screen] { screen->ClickContinue(); });
  engine::Button* home = UIFactory::IconButton(buttons, "Menu", "home", {-250, 0}, 120, ScreenKit::kBlue);
  home->onClick.Add([screen] { screen->ClickMenu(); });
  auto* pop = buttons->AddComponent<engine::TweenScale>();
  pop->from = {0.6f, 0.6f};
  pop->to = {1, 1};
  pop->duration = 0.25f;
  pop->method = engine::UIEase::BounceOut;
  // Must match the group given to the ShowButtons manager below; the fade uses 4 for HideButtons
  // in the same way, which lets both tweens sit on one object without playing together.
  pop->tweenGroup = 3;
  pop->SetEnabled(false);
  auto* fadeButtons = buttons->AddComponent<engine::TweenAlpha>();
  fadeButtons->from = 1;
  fadeButtons->to = 0;
  fadeButtons->duration = 0.15f;
  fadeButtons->tweenGroup = 4;
  fadeButtons->SetEnabled(false);

  screen->_group = parts.group;
  // The way out has to go through ClickContinue or ClickMenu, since those start the Leave sequence
  // that brings up what comes next.
  screen->closeOnBack = false;
  screen->bannerWin = win;
  screen->bannerLose = lose;
  screen->lblResult = result;
  screen->lblStats = stats;
  screen->x2CoinGroup = x2;
  screen->x2CoinVipGroup = vip;
  screen->buttonWatchVideo = grow;
  screen->btnWatchVideo = watch;
  screen->btnShare = share;
  screen->lblCoinEarnWatchVideo = watch->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  screen->_tweenManagerShowButton =
      ButtonsManager(parts.root, buttons, "ShowButtons", 3, TweenManager::StopAction::Nothing);
  screen->_tweenManagerHideButton =
      ButtonsManager(parts.root, buttons, "HideButtons", 4, TweenManager::StopAction::Disable);
  ScreenKit::AddFadeTo(screen, parts, content, 0.25f, 0.15f);
  return screen;
}

}  // namespace game
