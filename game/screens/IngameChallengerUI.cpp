/*
 * Shows the level's challenges in two forms that share one group, a card with a GO button and a
 * compact list. SetMission fills both up front, ShowCard switches between them, and ClickGo moves
 * from card to list. From then on Update polls the counts while the screen is shown, matching rows
 * to challenges by index.
 */
#include "game/screens/IngameChallengerUI.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/screens/IngameChallengerItemUI.h"
#include "game/screens/ScreenKit.h"

namespace game {

namespace {
// Rows are reused: with 2 challenges and 3 rows the third is switched off, and it comes back on
// when a later call has 3. Challenges beyond the last row are not shown.
void Fill(std::vector<engine::Ref<IngameChallengerItemUI>>& rows,
          const std::vector<IngameChallenge>& missions) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    const bool has = i < missions.size();
    rows[i]->gameObject().SetActive(has);
    if (has) rows[i]->SetMission(missions[i]);
  }
}
}  // namespace

void IngameChallengerUI::SetMission(const std::vector<IngameChallenge>& missions,
                                    std::function<void()> onClickGo) {
  Fill(_ingameChallengerItemUis, missions);
  Fill(trackerItems, missions);
  OnClickGo = std::move(onClickGo);
}

void IngameChallengerUI::ClickGo() {
  if (!CanClick()) return;
  ShowCard(false);
  // Runs a copy, so the callback may call SetMission and replace `OnClickGo` while it is still
  // running.
  if (auto go = OnClickGo) go();
}

void IngameChallengerUI::ShowCard(bool isCard) {
  cardShown_ = isCard;
  if (card) card->SetActive(isCard);
  if (tracker) tracker->SetActive(!isCard);
  // The list opens with current counts instead of waiting for Update's next quarter second.
  if (!isCard) RefreshProgress();
}

void IngameChallengerUI::RefreshProgress() {
  // Row i takes the progress of entry i, so Current() must keep the order SetMission was given.
  // The shorter of the two lists ends the loop.
  const std::vector<IngameChallenge> now = IngameChallenges::Current();
  for (size_t i = 0; i < trackerItems.size() && i < now.size(); ++i)
    if (trackerItems[i]) trackerItems[i]->ShowProgress(now[i]);
}

void IngameChallengerUI::Update() {
  if (!IsShow || cardShown_) return;
  const float now = engine::Time::unscaledTime();
  if (now < nextRefresh_) return;
  nextRefresh_ = now + 0.25f;
  RefreshProgress();
}

IngameChallengerUI* IngameChallengerUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "IngameChallengerUI", 8);
  auto* screen = parts.root->AddComponent<IngameChallengerUI>();

  // The card, over the arena overview.
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {0, -60});
  UIFactory::Box(content, "Back", {0, 0}, {860, 560}, ScreenKit::kPanel)->depth = 0;
  engine::Label* title = UIFactory::Text(content, "Title", "CHALLENGES", {0, 205}, 64, ScreenKit::kGold);
  title->depth = 2;
  for (int i = 0; i < 3; ++i)
    screen->_ingameChallengerItemUis.emplace_back(IngameChallengerItemUI::Build(
        content, "Row" + std::to_string(i), {0, 100.0f - 100.0f * static_cast<float>(i)}, 760, false));
  ScreenKit::Button(content, "Go", "GO!", {0, -205}, {320, 110}, ScreenKit::kGreen,
                    [screen] { screen->ClickGo(); });

  // The HUD list, under the pause button's row, clear of the level bar.
  engine::GameObject* list =
      ScreenKit::Anchored(parts.group, "Tracker", engine::UIAnchor::TopLeft, {280, -70});
  for (int i = 0; i < 3; ++i)
    screen->trackerItems.emplace_back(IngameChallengerItemUI::Build(
        list, "Row" + std::to_string(i), {0, -72.0f * static_cast<float>(i)}, 500, true));
  // Matches `cardShown_` starting as true: the card is up first.
  list->SetActive(false);

  screen->card = content;
  screen->tracker = list;
  screen->_group = parts.group;
  screen->closeOnBack = false;
  // A fade of the whole group only: a grow of the card would switch it back on in HUD mode.
  ScreenKit::AddFadeTo(screen, parts, nullptr, 0.25f, 0.15f);
  return screen;
}

}  // namespace game
