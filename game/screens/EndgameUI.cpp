#include "game/screens/EndgameUI.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/progression/MissionManager.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/ScreenKit.h"
#include "game/services/AdsBridge.h"
#include "game/services/CorvaneBridge.h"

namespace game {

namespace {
std::string PlusCoins(float v) { return "+" + std::to_string(static_cast<long long>(std::lround(v))); }
}  // namespace

void EndgameUI::SShow(bool isWin) {
  GameUI<EndgameUI>::SShow();
  if (_tweenManagerShowButton) _tweenManagerShowButton->SetActive(false);
  buttonsShown_ = false;
  if (bannerWin) bannerWin->SetActive(isWin);
  if (bannerLose) bannerLose->SetActive(!isWin);
  if (lblResult)
    lblResult->text = isWin ? "Level " + std::to_string(UserData::CurrentLevel() - 1) + " cleared"
                            : "Level " + std::to_string(UserData::CurrentLevel());
  if (x2CoinGroup) x2CoinGroup->SetActive(true);
  if (x2CoinVipGroup) x2CoinVipGroup->SetActive(true);
  // The level's challenges, one row each: three times the reward of every completed one.
  payouts.clear();
  for (int64_t p : MissionManager::InGamePayouts())
    if (payouts.size() < kChallengeRows) payouts.push_back(static_cast<float>(p));
  totalCoin = 0;
  for (float p : payouts) totalCoin += p;
  MatchProgressFeed::AddMissionProgress(MissionType::EarnCoin, static_cast<int64_t>(totalCoin));
  if (coinAnimation_) StopSequence(coinAnimation_);
  coinAnimation_ = StartSequence(CoinAnimation());
}

void EndgameUI::HHide() {
  GameUI<EndgameUI>::HHide();
  buttonsShown_ = false;
}

engine::Sequence EndgameUI::CoinAnimation() {
  if (buttonWatchVideo) {
    buttonWatchVideo->Finish();
    buttonWatchVideo->transform().SetLocalScale({0, 0});
  }
  for (auto& l : payoutLabels)
    if (l) l->text = "+0";
  for (size_t i = 0; i < payouts.size(); ++i) {
    float payout = payouts[i];
    engine::Label* label = i < payoutLabels.size() ? payoutLabels[i].get() : nullptr;
    int steps = static_cast<int>(std::lround(0.4f / engine::Time::fixedDeltaTime()));
    float step = steps > 0 ? payout / steps : payout;
    for (float v = 0; v < payout && step > 0; v += step) {
      if (label) label->text = PlusCoins(v);
      co_await engine::WaitFixedStep();
    }
    if (label) label->text = PlusCoins(payout);
    UserData::SetCoin(UserData::Coin() + static_cast<int64_t>(payout));
  }
  if (totalCoin > 0) {
    if (buttonWatchVideo) buttonWatchVideo->PlayForward();
    if (lblCoinEarnWatchVideo) lblCoinEarnWatchVideo->text = PlusCoins(5 * totalCoin);
    co_await engine::WaitRealSeconds(2.0f);
  } else {
    co_await engine::WaitRealSeconds(0.5f);
  }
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

void EndgameUI::ClickShare() { CorvaneBridge::ShareGame(); }

void EndgameUI::ClickWatchVideo() {
  AdsBridge::ShowRewardAds([ref = engine::Ref<EndgameUI>(this)] {
    if (!ref) return;
    UserData::SetCoin(UserData::Coin() + static_cast<int64_t>(5 * ref->totalCoin));
    if (ref->buttonWatchVideo) ref->buttonWatchVideo->PlayReverse();
    CorvaneBridge::LogEvent("Rewarded_EndGameX5Coin");
  });
}

void EndgameUI::ClickContinue() {
  if (!CanClick()) return;
  HHide();
  StartSequence(Leave(false));
}

void EndgameUI::ClickMenu() {
  if (!CanClick()) return;
  HHide();
  StartSequence(Leave(true));
}

engine::Sequence EndgameUI::Leave(bool toMenu) {
  co_await engine::WaitRealSeconds(0.2f);
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.4f);
  co_await engine::WaitRealSeconds(0.2f);
  GameController* game = GameController::gInstance();
  if (!toMenu) {
    if (game) game->ContinuePlay();
    co_return;
  }
  if (game) game->DestroyOld();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
}

// --- layout ---------------------------------------------------------------------------------

EndgameUI* EndgameUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "EndgameUI", 30);
  auto* screen = parts.root->AddComponent<EndgameUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  UIFactory::Box(content, "Back", {0, 0}, {1000, 800}, ScreenKit::kPanel)->depth = 0;

  engine::GameObject* win = UIFactory::Object(content, "BannerWin", {0, 270});
  UIFactory::Box(win, "Ribbon", {0, 0}, {920, 170}, ScreenKit::kGold)->depth = 1;
  UIFactory::Sprite(win, "TrophyL", "trophy", {-375, 0}, {110, 110}, engine::Color::white())->depth = 2;
  UIFactory::Sprite(win, "TrophyR", "trophy", {375, 0}, {110, 110}, engine::Color::white())->depth = 2;
  engine::Label* winText = UIFactory::Text(win, "Text", "VICTORY!", {0, 0}, 100);
  winText->outlineWidth = 7.0f;
  winText->depth = 3;

  engine::GameObject* lose = UIFactory::Object(content, "BannerLose", {0, 270});
  UIFactory::Box(lose, "Ribbon", {0, 0}, {920, 170}, ScreenKit::kRed)->depth = 1;
  UIFactory::Sprite(lose, "CrossL", "cross", {-375, 0}, {90, 90}, engine::Color::white())->depth = 2;
  UIFactory::Sprite(lose, "CrossR", "cross", {375, 0}, {90, 90}, engine::Color::white())->depth = 2;
  engine::Label* loseText = UIFactory::Text(lose, "Text", "DEFEATED", {0, 0}, 100);
  loseText->outlineWidth = 7.0f;
  loseText->depth = 3;

  engine::Label* result =
      UIFactory::Text(content, "Result", "", {0, 110}, 56, engine::Color(0.85f, 0.88f, 0.95f, 1));
  result->depth = 2;

  engine::Button* watch = ScreenKit::Button(content, "WatchVideo", "+0", {0, -40}, {440, 120},
                                            ScreenKit::kOrange, [screen] { screen->ClickWatchVideo(); });
  UIFactory::Sprite(&watch->gameObject(), "Icon", "video", {-160, 0}, {70, 70}, engine::Color::white())
      ->depth = 4;
  auto* grow = watch->gameObject().AddComponent<engine::TweenScale>();
  grow->from = {0, 0};
  grow->to = {1, 1};
  grow->duration = 0.3f;
  grow->method = engine::UIEase::BounceOut;
  grow->tweenGroup = 7;
  grow->SetEnabled(false);
  watch->hoverScale = watch->pressedScale = 1.0f;
  watch->transform().SetLocalScale({0, 0});

  // The two buttons appear together once the coins are counted.
  engine::GameObject* buttons = UIFactory::Object(content, "Buttons", {0, -250});
  ScreenKit::Button(buttons, "Continue", "CONTINUE", {130, 0}, {480, 140}, ScreenKit::kGreen,
                    [screen] { screen->ClickContinue(); });
  engine::Button* home = UIFactory::IconButton(buttons, "Menu", "home", {-250, 0}, 140, ScreenKit::kBlue);
  home->onClick.Add([screen] { screen->ClickMenu(); });
  auto* pop = buttons->AddComponent<engine::TweenScale>();
  pop->from = {0.6f, 0.6f};
  pop->to = {1, 1};
  pop->duration = 0.25f;
  pop->method = engine::UIEase::BounceOut;
  pop->tweenGroup = 3;
  pop->SetEnabled(false);
  auto* showButtons = UIFactory::Object(parts.root, "ShowButtons")->AddComponent<TweenManager>();
  showButtons->_tweenTargets = buttons;
  showButtons->tweenGroup = 3;
  auto* fadeButtons = buttons->AddComponent<engine::TweenAlpha>();
  fadeButtons->from = 1;
  fadeButtons->to = 0;
  fadeButtons->duration = 0.15f;
  fadeButtons->tweenGroup = 4;
  fadeButtons->SetEnabled(false);
  auto* hideButtons = UIFactory::Object(parts.root, "HideButtons")->AddComponent<TweenManager>();
  hideButtons->_tweenTargets = buttons;
  hideButtons->tweenGroup = 4;
  hideButtons->stopAction = TweenManager::StopAction::Disable;

  screen->_group = parts.group;
  screen->bannerWin = win;
  screen->bannerLose = lose;
  screen->lblResult = result;
  screen->buttonWatchVideo = grow;
  screen->lblCoinEarnWatchVideo = watch->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  screen->_tweenManagerShowButton = showButtons;
  screen->_tweenManagerHideButton = hideButtons;
  auto [show, hide] = ScreenKit::AddFade(parts, content, 0.25f, 0.15f);
  screen->_tweenManagerSHOW = show;
  screen->_tweenManagerHIDE = hide;
  return screen;
}

}  // namespace game
