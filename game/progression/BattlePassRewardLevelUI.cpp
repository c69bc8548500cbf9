/*
 * Lays out one row of the reward track and fills it from a level's data. Build creates the number
 * badge and three empty reward items, and Bind then hands each item its reward. Later changes
 * reach the items through their own subscriptions, so the row needs no refresh.
 */
#include "game/progression/BattlePassRewardLevelUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/BattlePassData.h"
#include "game/progression/BattlePassRewardItemUI.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/ScreenKit.h"

namespace game {

void BattlePassRewardLevelUI::Bind(BattlePassRewardLevel& level) {
  // Levels count from 0 in the data and from 1 on screen.
  if (lblLevel) lblLevel->text = std::to_string(level.level + 1);
  if (itemFree) itemFree->Bind(level.rewardsFree.get());
  if (itemPaid1) itemPaid1->Bind(level.rewardsPaid1.get());
  if (itemPaid2) itemPaid2->Bind(level.rewardsPaid2.get());
}

BattlePassRewardLevelUI* BattlePassRewardLevelUI::Build(engine::GameObject* parent, const std::string& name) {
  using engine::UIFactory;
  engine::GameObject* row = UIFactory::Object(parent, name);
  auto* ui = row->AddComponent<BattlePassRewardLevelUI>();
  AutoSetDragScrollView::Attach(row);
  engine::UISprite* badge =
      UIFactory::Sprite(row, "Badge", "hexagon", {-350, 0}, {100, 100}, ScreenKit::kBlue);
  badge->depth = 43;
  engine::Label* level = UIFactory::Text(row, "Level", "1", {-350, 0}, 44);
  level->depth = 44;
  ui->lblLevel = level;
  // BuildRewardTrack in BattlePassUI places its column heads to match these x positions, so move
  // both together.
  ui->itemFree = BattlePassRewardItemUI::Build(row, "Free", {-170, 0}, false);
  ui->itemPaid1 = BattlePassRewardItemUI::Build(row, "Paid1", {80, 0}, true);
  ui->itemPaid2 = BattlePassRewardItemUI::Build(row, "Paid2", {310, 0}, true);
  return ui;
}

}  // namespace game
