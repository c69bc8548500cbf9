/*
 * Offers the elite pass for gems and shows the player's balance. Build lays out the dialog, SShow
 * brings title and balance up to date on each opening, and gem events keep the balance current in
 * between. ShowGems is the single place that writes the balance and its normal colour, so it also
 * ends the red flash. A purchase goes through BattlePassManager, and success closes the dialog.
 */
#include "game/progression/BattlePassUpgradeUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/ProgressionLook.h"
#include "game/screens/ScreenKit.h"

namespace game {

namespace {
constexpr engine::Vector2 kUpgradePanel{1100, 760};
constexpr float kGemFlashSeconds = 0.6f;
const engine::Color kGemText{0.75f, 0.8f, 0.9f, 1.0f};
}  // namespace

void BattlePassUpgradeUI::Awake() {
  GameUI<BattlePassUpgradeUI>::Awake();
  if (!IsSingletonInstance()) return;
  if (lblTitle)
    lblTitle->text = "Tidewall Pass Elite Season " + std::to_string(BattlePassData::battlePassSeason());
  subs_.push_back(UserData::OnGemChange.Subscribe([this] { ShowGems(); }));
  subs_.push_back(UserData::OnFlickGem.Subscribe([this] {
    // A hidden dialog does not flash; its next SShow restores the normal colour anyway.
    if (!IsShow || !lblGems) return;
    lblGems->color = ScreenKit::kRed;
    // Dropping the pending reset first makes a repeated flick extend the flash: flicks at 0 and
    // 0.4 seconds turn the text back at 1.0, not at 0.6.
    CancelInvoke("ShowGems");
    Invoke("ShowGems", kGemFlashSeconds, [this] { ShowGems(); });
  }));
}

void BattlePassUpgradeUI::SShow() {
  GameUI<BattlePassUpgradeUI>::SShow();
  // Written again on each opening, because the season may have changed since Awake.
  if (lblTitle)
    lblTitle->text = "Tidewall Pass Elite Season " + std::to_string(BattlePassData::battlePassSeason());
  ShowGems();
}

void BattlePassUpgradeUI::ShowGems() {
  if (!lblGems) return;
  lblGems->color = kGemText;
  lblGems->text = "You have " + std::to_string(UserData::Gem()) + " :gem";
}

void BattlePassUpgradeUI::ClickGem() {
  // Repeats the conditions under which the pass screen offers its upgrade button, as the season
  // can close while this dialog is open.
  if (!CanClick() || !BattlePassManager::IsAvailable() || BattlePassManager::IsUpgradePass()) return;
  // When the upgrade is refused the dialog stays open.
  if (BattlePassManager::TryUpgradeWithGems()) HHide();
}

void BattlePassUpgradeUI::ClickBack() {
  if (CanClick()) HHide();
}

BattlePassUpgradeUI* BattlePassUpgradeUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "BattlePassUpgradeUI", 60);
  auto* screen = parts.root->AddComponent<BattlePassUpgradeUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  engine::UISprite* back = UIFactory::Box(content, "Back", {0, 0}, kUpgradePanel, ScreenKit::kPanel);
  back->raycastTarget = true;
  back->outlineColor = ProgressionLook::kElite;
  back->outlineWidth = 6;
  back->depth = 0;
  ProgressionLook::CloseButton(content, kUpgradePanel, [screen] { screen->ClickBack(); });
  UIFactory::Sprite(content, "Crown", "star", {0, 250}, {150, 150}, ProgressionLook::kElite)->depth = 2;
  engine::Label* title =
      UIFactory::Text(content, "Title", "Tidewall Pass Elite Season", {0, 120}, 58, ProgressionLook::kElite);
  title->depth = 2;
  const char* lines[] = {"Unlock every elite mission", "and two more rewards on each level",
                         "until the end of the month"};
  // The lines step down by 52 units, to y 30, -22 and -74.
  for (int i = 0; i < 3; ++i)
    UIFactory::Text(content, "Line" + std::to_string(i), lines[i], {0, 30.0f - i * 52.0f}, 38)->depth = 2;
  // The caption takes its price from kUpgradePrice, so a changed constant shows up here by itself.
  engine::Button* gem = ProgressionLook::Lift(
      ScreenKit::Button(content, "Gem", std::to_string(BattlePassManager::kUpgradePrice) + " :gem", {0, -210},
                        {440, 130}, ScreenKit::kGreen, [screen] { screen->ClickGem(); }),
      2);
  // Needs ScreenKit::Button to give its text child the name "Label"; the lookup is used without a
  // null test.
  gem->gameObject().FindChild("Label")->GetComponent<engine::Label>()->fontSize = 56;
  engine::Label* gems = UIFactory::Text(content, "Gems", "", {0, -325}, 34, kGemText);
  gems->depth = 2;

  screen->_group = parts.group;
  screen->lblTitle = title;
  screen->lblGems = gems;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
