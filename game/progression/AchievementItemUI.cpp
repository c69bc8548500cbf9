/*
 * Shows one achievement ladder as a list row and lets the player collect its current step. Bind
 * stores an index and subscribes to that ladder's change event, Refresh rewrites the row from the
 * ladder, and ClickCollect pays through MissionManager. The row keeps the index rather than a
 * pointer and looks the ladder up again on each call, so every user of the lookup has to handle
 * null.
 */
#include "game/progression/AchievementItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/progression/MissionManager.h"
#include "game/screens/App.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/ScreenKit.h"

namespace game {

// Returns null for the initial index of -1 and for an index past the end: with nine ladders, 0 to
// 8 resolve and 9 does not.
Achievement* AchievementItemUI::achievement() const {
  const auto& ladders = MissionManager::achievements();
  return index_ >= 0 && index_ < static_cast<int>(ladders.size()) ? ladders[index_].get() : nullptr;
}

void AchievementItemUI::Bind(int index) {
  index_ = index;
  // Dropped before the lookup, so the row stops following its former ladder even when the new
  // index has none.
  changeSub_.Reset();
  Achievement* a = achievement();
  if (a) {
    changeSub_ = a->OnChange.Subscribe([this] { Refresh(); });
    if (sprMissionImage) sprMissionImage->spriteName = ProgressionLook::MissionIcon(a->type);
  }
  Refresh();
}

void AchievementItemUI::Refresh() {
  Achievement* a = achievement();
  // Has to run before the null return below, because this is what hides a row without a ladder.
  gameObject().SetActive(a && !a->IsTook());
  if (!a) return;
  if (lblDescription) lblDescription->text = a->Description();
  if (lblReward) lblReward->text = "+" + std::to_string(a->GetReward()) + " :coin";
  // The stored step counts steps already collected, so a fresh ladder at 0 reads "Step 1".
  if (lblStep) lblStep->text = "Step " + std::to_string(a->CurrentStep() + 1);
  ProgressionLook::SetProgressBar(bar, a->Progress(), a->GetAmount());
  ProgressionLook::SetButtonLook(btnCollect.get(), a->CanReward(), ScreenKit::kGreen);
}

void AchievementItemUI::ClickCollect() {
  Achievement* a = achievement();
  // Tests the condition again, so a click on an unreached step pays nothing whatever the button
  // looks like.
  if (!a || !a->CanReward()) return;
  if (btnCollect && !App::CanClick(&btnCollect->gameObject())) return;
  // The amount paid decides the message: a result of 0 or less opens no box.
  const int64_t reward = MissionManager::CollectAchievement(*a);
  if (reward > 0)
    MessageBoxManager::Show(MessageBoxConfig().SetText("You got\n" + std::to_string(reward) + " :coin"));
}

// Leaves the texts empty and the row unbound; Bind must follow. Depths stack the backing (1), the
// icon's disc (2) and the content (3).
AchievementItemUI* AchievementItemUI::Build(engine::GameObject* parent, const std::string& name) {
  using engine::UIFactory;
  engine::GameObject* row = UIFactory::Object(parent, name);
  auto* item = row->AddComponent<AchievementItemUI>();
  AutoSetDragScrollView::Attach(row);
  UIFactory::Box(row, "Back", {0, 0}, {1160, 130}, ProgressionLook::kRow)->depth = 1;
  UIFactory::Sprite(row, "IconBack", "circle", {-505, 0}, {104, 104}, ScreenKit::kPanelLight)->depth = 2;
  item->sprMissionImage = UIFactory::Sprite(row, "Icon", "trophy", {-505, 0}, {66, 66}, ScreenKit::kGold);
  item->sprMissionImage->depth = 3;
  engine::Label* description = UIFactory::Text(row, "Description", "", {-425, 28}, 40);
  ProgressionLook::FitWidth(description, 500);
  description->depth = 3;
  item->lblDescription = description;
  engine::Label* step =
      UIFactory::Text(row, "Step", "", {215, 30}, 30, engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  step->depth = 3;
  item->lblStep = step;
  item->bar = ProgressionLook::MakeProgressBar(row, {-200, -30}, {450, 40}, ScreenKit::kBlue, 3);
  engine::Label* reward = UIFactory::Text(row, "Reward", "", {215, -24}, 42, ScreenKit::kGold);
  reward->depth = 3;
  item->lblReward = reward;
  item->btnCollect =
      ProgressionLook::Lift(ScreenKit::Button(row, "Collect", "COLLECT", {440, 0}, {240, 96},
                                              ScreenKit::kGreen, [item] { item->ClickCollect(); }),
                            3);
  return item;
}

}  // namespace game
