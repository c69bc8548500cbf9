/*
 * Makes the tab for one week of the battle pass and fills in its title, dates and lock. Build
 * creates the button, hands its clicks to a ButtonTabUI on the same object and stores the week,
 * but does not call Refresh. Until Refresh runs, the tab shows its initial "Week 1" and an empty
 * period.
 */
#include "game/progression/BattlePassButtonMissionWeekUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/ProgressionLook.h"
#include "game/screens/ButtonTabUI.h"
#include "game/screens/ScreenKit.h"

namespace game {

void BattlePassButtonMissionWeekUI::Refresh() {
  if (lblWeek) lblWeek->text = "Week " + std::to_string(weekOrder + 1);
  if (lblPeriod) lblPeriod->text = BattlePassManager::GetTimeSpanOfWeek(weekOrder);
  // currentWeek is computed when the season loads. For a load on the 10th it is 1, so tabs 0 and 1
  // are open while 2 and 3 stay covered.
  if (lockOverlay) lockOverlay->SetActive(BattlePassManager::battlePassData().currentWeek < weekOrder);
}

BattlePassButtonMissionWeekUI* BattlePassButtonMissionWeekUI::Build(engine::GameObject* parent, int week,
                                                                    engine::Vector2 pos) {
  using engine::UIFactory;
  engine::Button* b = UIFactory::TextButton(parent, "Week" + std::to_string(week), "", pos, {200, 104},
                                            ScreenKit::kPanelLight);
  b->widget()->raycastTarget = true;
  ProgressionLook::Lift(b, 42);
  engine::GameObject* o = &b->gameObject();
  auto* ui = o->AddComponent<BattlePassButtonMissionWeekUI>();
  ui->weekOrder = week;
  auto* tab = o->AddComponent<ButtonTabUI>();
  engine::UISprite* active = UIFactory::Box(o, "Active", {0, 0}, {200, 104}, ScreenKit::kBlue);
  // Depths build on the button's own, read after Lift: highlight +1, texts +2, lock cover +3, lock
  // icon +4. The cover must stay above the texts and the highlight to dim them.
  active->depth = b->widget()->depth + 1;
  tab->activeButton = &active->gameObject();
  b->onClick.Add([tab] { tab->ClickThis(); });
  const int depth = b->widget()->depth + 2;
  engine::Label* label = UIFactory::Text(o, "Week", "Week 1", {0, 16}, 36);
  label->depth = depth;
  ui->lblWeek = label;
  engine::Label* period =
      UIFactory::Text(o, "Period", "", {0, -26}, 24, engine::Color(0.8f, 0.85f, 0.95f, 1));
  period->depth = depth;
  ui->lblPeriod = period;
  engine::UISprite* lock = UIFactory::Box(o, "Lock", {0, 0}, {200, 104}, ScreenKit::kDim);
  lock->depth = depth + 1;
  UIFactory::Sprite(&lock->gameObject(), "Icon", "lock", {70, 28}, {36, 36}, ScreenKit::kGrey)->depth =
      depth + 2;
  ui->lockOverlay = &lock->gameObject();
  return ui;
}

}  // namespace game
