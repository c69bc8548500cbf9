/*
 * Builds the scrolling achievement screen and keeps its rows matched to MissionManager's ladders.
 * Build fixes the number of rows, then Start and every onMissionsLoaded event run Bind, which
 * gives row k the ladder k. The subscriptions made in Awake live in subs_, and one of them passes
 * the achievement notification on to ScreenDirectory.
 */
#include "game/progression/AchievementUI.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/progression/AchievementItemUI.h"
#include "game/progression/MissionManager.h"
#include "game/progression/ProgressionLook.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"

namespace game {

namespace {
constexpr engine::Vector2 kAchievementPanel{1300, 880};
// Rows built when the missions are not loaded yet (a ladder per mission kind but one).
constexpr size_t kDefaultRows = 9;
}  // namespace

void AchievementUI::Awake() {
  GameUI<AchievementUI>::Awake();
  // A duplicate instance leaves here, so only the singleton subscribes to the mission events.
  if (!IsSingletonInstance()) return;
  subs_.push_back(MissionManager::onNotifyAchievement.Subscribe(
      [](bool on) { ScreenDirectory::SetNotification(ScreenDirectory::kAchievement, on); }));
  // Binding again after a load moves each row's change subscription to the ladder now at its
  // index.
  subs_.push_back(MissionManager::onMissionsLoaded.Subscribe([this] { Bind(); }));
}

void AchievementUI::Start() {
  ScreenDirectory::Register(ScreenDirectory::kAchievement, this, [this] { SShow(); });
  Bind();
}

// A row whose index has no ladder is bound all the same, and its own Refresh then hides it.
void AchievementUI::Bind() {
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k]) items[k]->Bind(static_cast<int>(k));
}

void AchievementUI::ClickBack() {
  if (CanClick()) HHide();
}

AchievementUI* AchievementUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "AchievementUI", 40);
  auto* screen = parts.root->AddComponent<AchievementUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {0, -20});
  ScreenKit::DialogBack(content, kAchievementPanel);
  UIFactory::Text(content, "Title", "[FFD040]ACHIEVEMENTS[-]", {0, 370}, 72)->depth = 2;
  UIFactory::Text(content, "Hint", "Every step pays more", {0, 300}, 36,
                  engine::Color(0.75f, 0.8f, 0.9f, 1.0f))
      ->depth = 2;
  ProgressionLook::CloseButton(content, kAchievementPanel, [screen] { screen->ClickBack(); });

  // A clipped list that scrolls up and down.
  engine::UIPanel* view = UIFactory::Panel(content, "List", 41, {1200, 680});
  view->transform().SetLocalPosition({0, -80});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollView>();
  scroll->movement = engine::ScrollView::Movement::Vertical;
  engine::GameObject* list = UIFactory::Object(&view->gameObject(), "Grid", {0, 275});
  auto* grid = list->AddComponent<engine::Grid>();
  grid->arrangement = engine::Grid::Arrangement::Vertical;
  grid->cellWidth = 1160;
  // Rows are drawn 130 high, so a cell of 145 leaves a gap of 15 between them.
  grid->cellHeight = 145;
  grid->pivot = {0.5f, 1.0f};
  // Before the missions are loaded the list is empty and nine rows are built; with twelve ladders
  // it would be twelve. Building the spare rows early lets a later load fill them through Bind
  // without rebuilding the screen.
  const size_t rows = std::max(kDefaultRows, MissionManager::achievements().size());
  for (size_t k = 0; k < rows; ++k)
    screen->items.emplace_back(AchievementItemUI::Build(list, "Item" + std::to_string(k)));

  screen->_group = parts.group;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
