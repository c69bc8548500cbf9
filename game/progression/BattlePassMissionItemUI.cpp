/*
 * Shows one battle-pass mission as a row and lets the player collect it. Bind takes a mission it
 * does not own, follows its onChange and redraws through Refresh. ClickCollect leaves the rules to
 * BattlePassManager; when the mission is taken, its onChange brings the row back to Refresh, so
 * the click handler changes no widgets itself. Build only lays the row out, and a season load
 * unbinds it until a screen calls Bind again.
 */
#include "game/progression/BattlePassMissionItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/BattlePassUpgradeUI.h"
#include "game/screens/App.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/PlayTweenOnEnable.h"
#include "game/screens/ScreenKit.h"

namespace game {

// Accepts null, which unbinds and hides the row. The change subscription is replaced on each call,
// while the load subscription is made once and kept, so the Bind(nullptr) it triggers does not
// replace the subscription that is running.
void BattlePassMissionItemUI::Bind(BattlePassMission* mission) {
  mission_ = mission;
  changeSub_.Reset();
  // A reloaded season frees the mission this item points at; its screen binds it again.
  if (!loadSub_) loadSub_ = BattlePassManager::OnLoaded.Subscribe([this] { Bind(nullptr); });
  if (mission_) changeSub_ = mission_->onChange.Subscribe([this] { Refresh(); });
  Refresh();
}

void BattlePassMissionItemUI::Refresh() {
  gameObject().SetActive(mission_ != nullptr);
  if (!mission_) return;
  const bool taken = mission_->IsTook();
  // Together with taken this picks exactly one of three widgets sharing the same spot: 3/10 shows
  // the grey button, 10/10 the green one, and a collected mission the check mark.
  const bool collectable = mission_->CanReward() && !taken;
  if (lblPoint) {
    lblPoint->text = "+" + std::to_string(mission_->PointEarn);
    // The length includes the plus sign: "+50" keeps size 28, while "+100" has four characters and
    // drops to 23 to fit the round badge.
    lblPoint->fontSize = lblPoint->text.size() > 3 ? 23.0f : 28.0f;
  }
  if (lblDescription) lblDescription->text = mission_->Description();
  if (lblProgress) {
    lblProgress->gameObject().SetActive(!taken);
    lblProgress->text = std::to_string(mission_->Progress()) + "/" + std::to_string(mission_->GetAmount());
  }
  if (freeFrame) freeFrame->SetActive(!mission_->IsPaidMission);
  if (paidFrame) paidFrame->SetActive(mission_->IsPaidMission);
  if (buttonCantCollect) buttonCantCollect->gameObject().SetActive(!collectable && !taken);
  if (buttonCollect) buttonCollect->gameObject().SetActive(collectable);
  if (completed) completed->SetActive(taken);
}

void BattlePassMissionItemUI::ClickCollect() {
  if (!mission_ || !mission_->CanReward() || mission_->IsTook()) return;
  if (buttonCollect && !App::CanClick(&buttonCollect->gameObject())) return;
  // The other results need no handling here. A mission that needs the upgrade is left untaken, so
  // it can still be collected once the pass is upgraded.
  if (BattlePassManager::CollectMission(*mission_) == BattlePassManager::CollectResult::NeedsUpgrade)
    if (BattlePassUpgradeUI* upgrade = BattlePassUpgradeUI::gInstance()) upgrade->SShow();
}

namespace {

// The collect button pops in every time a mission becomes collectable.
void PopInWhenShown(engine::Button* button) {
  // Has to be given the collect button after it is created, as the tween is added to that button's
  // own object; null is ignored.
  if (!button) return;
  button->hoverScale = button->pressedScale = 1.0f;  // the pop owns the button's scale
  auto* pop = button->gameObject().AddComponent<engine::TweenScale>();
  pop->from = {0.6f, 0.6f};
  pop->to = {1, 1};
  pop->duration = 0.35f;
  pop->method = engine::UIEase::BounceOut;
  pop->tweenGroup = 11;  // its own group: screen animations leave it alone
  button->gameObject().AddComponent<PlayTweenOnEnable>();
}

}  // namespace

BattlePassMissionItemUI* BattlePassMissionItemUI::Build(engine::GameObject* parent, const std::string& name) {
  using engine::UIFactory;
  engine::GameObject* row = UIFactory::Object(parent, name);
  auto* item = row->AddComponent<BattlePassMissionItemUI>();
  AutoSetDragScrollView::Attach(row);
  engine::UISprite* free = UIFactory::Box(row, "FreeFrame", {0, 0}, {860, 96}, ProgressionLook::kRow);
  free->depth = 44;
  item->freeFrame = &free->gameObject();
  // Has the same place, size and depth as the free frame, which works because Refresh shows only
  // one of them. The row's content sits above both at 46, and the point value at 47.
  engine::UISprite* paid = UIFactory::Box(row, "PaidFrame", {0, 0}, {860, 96}, ProgressionLook::kEliteRow);
  paid->depth = 44;
  paid->outlineColor = ProgressionLook::kElite;
  paid->outlineWidth = 4;
  // A child of the paid frame, so the tag appears and disappears with it and Refresh need not
  // handle it.
  UIFactory::Text(&paid->gameObject(), "Elite", "ELITE", {170, -26}, 24, ProgressionLook::kElite)->depth = 46;
  item->paidFrame = &paid->gameObject();
  engine::UISprite* star = UIFactory::Sprite(row, "Points", "circle", {-370, 0}, {80, 80}, ScreenKit::kGold);
  star->depth = 46;
  engine::Label* points = UIFactory::Text(&star->gameObject(), "Value", "+0", {0, 0}, 28, ScreenKit::kInk);
  points->outline = false;
  points->depth = 47;
  item->lblPoint = points;
  engine::Label* description = UIFactory::Text(row, "Description", "", {-310, 14}, 32);
  ProgressionLook::FitWidth(description, 540);
  description->pivot = {0.0f, 0.5f};
  description->depth = 46;
  item->lblDescription = description;
  engine::Label* progress =
      UIFactory::Text(row, "Progress", "0/0", {-310, -26}, 28, engine::Color(0.75f, 0.8f, 0.9f, 1));
  progress->alignment = engine::UITextAlignment::Left;
  // Anchored at its left edge, so the text grows to the right and "0/5" and "10/10" begin at the
  // same place.
  progress->pivot = {0.0f, 0.5f};
  progress->depth = 46;
  item->lblProgress = progress;
  item->buttonCollect =
      ProgressionLook::Lift(ScreenKit::Button(row, "Collect", "COLLECT", {335, 0}, {170, 72},
                                              ScreenKit::kGreen, [item] { item->ClickCollect(); }),
                            46);
  PopInWhenShown(item->buttonCollect.get());
  // Covers the same rectangle as the green button, has no click handler and is disabled, so it
  // only marks where collecting will be possible.
  item->buttonCantCollect = ProgressionLook::Lift(
      ScreenKit::Button(row, "CantCollect", "COLLECT", {335, 0}, {170, 72}, ScreenKit::kGrey, {}), 46);
  item->buttonCantCollect->SetIsEnabled(false);
  engine::UISprite* done =
      UIFactory::Sprite(row, "Completed", "check", {335, 0}, {70, 70}, ScreenKit::kGreen);
  done->depth = 46;
  item->completed = &done->gameObject();
  // The row is still unbound here, and "+0" and "0/0" are placeholders until Bind supplies a
  // mission.
  return item;
}

}  // namespace game
