/*
 * Shows one battle-pass reward as a pressable tile and keeps it in step with the player's
 * progress. Build creates the tile with its overlays, Bind points it at a reward and subscribes to
 * the events that can change its look, and each of those ends in Refresh, which works the whole
 * state out again. A click goes to BattlePassManager, and the tile changes when the reward's own
 * event comes back.
 */
#include "game/progression/BattlePassRewardItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/data/UserData.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/BattlePassUpgradeUI.h"
#include "game/screens/App.h"
#include "game/screens/ScreenKit.h"

namespace game {

using RewardType = BattlePassReward::RewardType;

void BattlePassRewardItemUI::Bind(BattlePassReward* reward) {
  reward_ = reward;
  // The old reward's subscription goes first, so a tile that is bound again no longer follows its
  // previous reward.
  takeSub_.Reset();
  // These three follow global events, not the reward, and are made together, so testing one of
  // them keeps a second Bind from subscribing twice.
  if (!pointSub_) {
    pointSub_ = UserData::OnBattlePassPointChange.Subscribe([this] { Refresh(); });
    upgradeSub_ = BattlePassManager::OnUpgradePass.Subscribe([this] { Refresh(); });
    // A reloaded season frees the rewards this item points at; its screen binds it again.
    loadSub_ = BattlePassManager::OnLoaded.Subscribe([this] { Bind(nullptr); });
  }
  if (reward_) takeSub_ = reward_->OnTakeReward.Subscribe([this] { Refresh(); });
  Refresh();
}

void BattlePassRewardItemUI::Refresh() {
  const bool shown = reward_ && reward_->type != RewardType::None;
  gameObject().SetActive(shown);
  if (!shown) return;
  const std::string picture = ProgressionLook::RewardShape(*reward_);
  if (sprPicture) {
    sprPicture->gameObject().SetActive(!picture.empty());
    sprPicture->spriteName = picture;
    sprPicture->color = picture == "coin"  ? ScreenKit::kGold
                        : picture == "gem" ? engine::Color(0.35f, 0.85f, 0.98f, 1.0f)
                                           : engine::Color::white();
  }
  if (lblAmount) lblAmount->text = ProgressionLook::RewardText(*reward_);
  const bool reached = reward_->CanReward();
  const bool taken = reward_->IsTook();
  const bool paidLocked =
      reward_->Origin == BattlePassReward::RewardOrigin::Paid && !BattlePassManager::IsUpgradePass();
  if (lockOverlay) lockOverlay->SetActive(!reached);
  if (tick) tick->SetActive(taken);
  // Below the level the general lock already covers the tile, so the elite lock waits until the
  // level is reached. A paid reward of level 5 at pass level 5 without the upgrade shows only the
  // elite lock.
  if (eliteLock) eliteLock->SetActive(reached && paidLocked && !taken);
  // Green marks a reward that a press would collect now; the three conditions mirror the checks in
  // BattlePassReward::TakeReward.
  if (sprBack) sprBack->color = reached && !taken && !paidLocked ? ScreenKit::kGreen : ProgressionLook::kRow;
  if (button) {
    // Build makes sprBack the button's own widget, so these calls have to follow the colour change
    // above.
    button->CaptureDefaults();
    button->SnapToState();
  }
}

void BattlePassRewardItemUI::ClickReward() {
  if (!reward_ || !reward_->CanReward()) return;
  if (button && !App::CanClick(&button->gameObject())) return;
  // A taken reward is not filtered out here; the manager's result decides. Without an upgrade
  // screen in the scene the press has no further effect.
  if (BattlePassManager::CollectReward(*reward_) == BattlePassManager::CollectResult::NeedsUpgrade)
    if (BattlePassUpgradeUI* upgrade = BattlePassUpgradeUI::gInstance()) upgrade->SShow();
}

BattlePassRewardItemUI* BattlePassRewardItemUI::Build(engine::GameObject* parent, const std::string& name,
                                                      engine::Vector2 pos, bool paid) {
  using engine::UIFactory;
  engine::Button* b = UIFactory::TextButton(parent, name, "", pos, {210, 124}, ProgressionLook::kRow);
  b->widget()->raycastTarget = true;
  b->hoverScale = b->pressedScale = 1.0f;
  engine::GameObject* o = &b->gameObject();
  auto* item = o->AddComponent<BattlePassRewardItemUI>();
  item->button = b;
  item->sprBack = dynamic_cast<engine::UISprite*>(b->widget());
  if (paid) {
    // Four units larger than the tile each way and one depth behind it, so only a 2-unit elite
    // border shows around the edge.
    engine::UISprite* frame =
        UIFactory::Sprite(o, "EliteFrame", "roundedBox", {0, 0}, {214, 128}, ProgressionLook::kElite);
    frame->depth = b->widget()->depth - 1;
  }
  // The other depths count from the tile's own: picture and amount lie under the lock, tick and
  // elite lock above it.
  const int depth = b->widget()->depth;
  item->sprPicture = UIFactory::Sprite(o, "Picture", "coin", {0, 16}, {64, 64}, engine::Color::white());
  item->sprPicture->depth = depth + 2;
  engine::Label* amount = UIFactory::Text(o, "Amount", "", {0, -38}, 28);
  amount->depth = depth + 3;
  item->lblAmount = amount;
  engine::UISprite* lock = UIFactory::Sprite(o, "Lock", "roundedBox", {0, 0}, {210, 124}, ScreenKit::kDim);
  lock->depth = depth + 5;
  UIFactory::Sprite(&lock->gameObject(), "Icon", "lock", {0, 0}, {50, 50}, ScreenKit::kGrey)->depth =
      depth + 6;
  item->lockOverlay = &lock->gameObject();
  engine::UISprite* tick = UIFactory::Sprite(o, "Tick", "check", {70, 34}, {50, 50}, ScreenKit::kGreen);
  tick->depth = depth + 7;
  item->tick = &tick->gameObject();
  engine::UISprite* elite =
      UIFactory::Sprite(o, "EliteLock", "lock", {78, 38}, {38, 38}, ProgressionLook::kElite);
  elite->depth = depth + 7;
  item->eliteLock = &elite->gameObject();
  b->onClick.Add([item] { item->ClickReward(); });
  return item;
}

}  // namespace game
