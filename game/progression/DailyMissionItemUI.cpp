/*
 * Shows one slot of today's mission list as a row and lets the player collect it. Bind ties the
 * row to a slot number, subscribes to that mission's changes and draws it; each change then runs
 * Refresh, which redraws or hides the row. The mission is looked up through MissionManager on
 * every use, so the row holds no pointer of its own to it. ClickCollect checks the state again
 * before it pays.
 */
#include "game/progression/DailyMissionItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/MissionManager.h"
#include "game/screens/App.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/ScreenKit.h"

namespace game {

namespace {
constexpr float kDailyRelayout = 0.02f;
}  // namespace

// Returns null for the initial slot -1 and for a slot beyond the end of today's list, so callers
// must test the result.
DailyMission* DailyMissionItemUI::mission() const {
  const auto& today = MissionManager::todayMissions();
  return slot_ >= 0 && slot_ < static_cast<int>(today.size()) ? today[slot_].get() : nullptr;
}

void DailyMissionItemUI::Bind(int slot) {
  slot_ = slot;
  // Dropped before the new lookup, so a slot that has no mission does not stay subscribed to the
  // previous one.
  changeSub_.Reset();
  DailyMission* m = mission();
  if (m) {
    changeSub_ = m->OnChange.Subscribe([this] { Refresh(); });
    if (sprMissionImage) sprMissionImage->spriteName = ProgressionLook::MissionIcon(m->type);
  }
  Refresh();
}

void DailyMissionItemUI::Refresh() {
  DailyMission* m = mission();
  // Covers both an empty slot and a taken mission; binding the row to an untaken mission shows it
  // again.
  gameObject().SetActive(m && !m->IsTook());
  if (m) {
    const bool collectable = m->CanReward();
    if (lblDescription) lblDescription->text = m->Description();
    // The reward is scaled by the level stored at the deal, so the figure stays put when the
    // player levels up.
    if (lblReward) lblReward->text = "+" + std::to_string(m->GetReward()) + " :coin";
    ProgressionLook::SetProgressBar(bar, m->Progress(), m->GetAmount());
    ProgressionLook::SetButtonLook(btnCollect.get(), collectable, ScreenKit::kGreen);
  }
  // Requested even when the row has just hidden itself, because the remaining rows have to be laid
  // out again.
  if (auto* grid = GetComponentInParent<engine::Grid>()) App::DelayRepositionGrid(grid, kDailyRelayout);
}

void DailyMissionItemUI::ClickCollect() {
  DailyMission* m = mission();
  // The button is only dimmed when nothing can be collected, so the press itself has to be refused
  // here.
  if (!m || !m->CanReward() || m->IsTook()) return;
  if (btnCollect && !App::CanClick(&btnCollect->gameObject())) return;
  const int64_t reward = MissionManager::CollectDailyMission(*m);
  // The message uses the amount returned by the collection, and a result of 0 shows nothing.
  if (reward > 0)
    MessageBoxManager::Show(MessageBoxConfig().SetText("You got\n" + std::to_string(reward) + " :coin"));
}

DailyMissionItemUI* DailyMissionItemUI::Build(engine::GameObject* parent, const std::string& name) {
  using engine::UIFactory;
  engine::GameObject* row = UIFactory::Object(parent, name);
  auto* item = row->AddComponent<DailyMissionItemUI>();
  UIFactory::Box(row, "Back", {0, 0}, {1160, 150}, ProgressionLook::kRow)->depth = 1;
  engine::UISprite* iconBack =
      UIFactory::Sprite(row, "IconBack", "circle", {-500, 0}, {118, 118}, ScreenKit::kPanelLight);
  iconBack->depth = 2;
  item->sprMissionImage = UIFactory::Sprite(row, "Icon", "target", {-500, 0}, {76, 76}, ScreenKit::kGold);
  item->sprMissionImage->depth = 3;
  engine::Label* description = UIFactory::Text(row, "Description", "", {-410, 32}, 44);
  ProgressionLook::FitWidth(description, 520);
  description->depth = 3;
  item->lblDescription = description;
  item->bar = ProgressionLook::MakeProgressBar(row, {-190, -32}, {440, 44}, ScreenKit::kBlue, 3);
  engine::Label* reward = UIFactory::Text(row, "Reward", "", {170, 0}, 46, ScreenKit::kGold);
  reward->depth = 3;
  item->lblReward = reward;
  engine::Button* collect =
      ProgressionLook::Lift(ScreenKit::Button(row, "Collect", "COLLECT", {440, 0}, {240, 100},
                                              ScreenKit::kGreen, [item] { item->ClickCollect(); }),
                            3);
  item->btnCollect = collect;
  return item;
}

}  // namespace game
