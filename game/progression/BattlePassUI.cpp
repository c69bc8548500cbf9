/*
 * Runs the battle-pass screen: header, four weekly mission lists and the reward track. Build
 * creates the fixed layout and stores references to the parts that change; Start and each season
 * load then call BuildContent, which replaces the rows and items with ones bound to the current
 * data. After that, events drive the small Refresh methods, each of which reads its state afresh
 * from UserData or BattlePassManager. Clicks only hide the screen, open the upgrade screen or call
 * the manager.
 */
#include "game/progression/BattlePassUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/progression/BattlePassButtonMissionWeekUI.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/BattlePassMissionItemUI.h"
#include "game/progression/BattlePassRewardLevelUI.h"
#include "game/progression/BattlePassUpgradeUI.h"
#include "game/screens/App.h"
#include "game/screens/ButtonTabUI.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/TabManagerUI.h"

namespace game {

namespace {
constexpr engine::Vector2 kPassPanel{1860, 940};
constexpr float kPassRelayout = 0.02f;
// Has to agree with the step at which UserData raises the pass level, or the bar and the level
// number drift apart.
constexpr int kPointsPerLevel = 100;
}  // namespace

void BattlePassUI::Awake() {
  GameUI<BattlePassUI>::Awake();
  // Only the singleton instance subscribes, so a duplicate screen does not react to these events.
  if (!IsSingletonInstance()) return;
  subs_.push_back(UserData::OnBattlePassPointChange.Subscribe([this] { RefreshLevel(); }));
  subs_.push_back(BattlePassManager::OnUpgradePass.Subscribe([this] { RefreshUpgrade(); }));
  subs_.push_back(BattlePassManager::OnLoaded.Subscribe([this] { BuildContent(); }));
  subs_.push_back(ScreenDirectory::OnRefreshNotifications.Subscribe([this] { RefreshLock(); }));
}

void BattlePassUI::Start() {
  ScreenDirectory::Register(ScreenDirectory::kBattlePass, this, [this] { SShow(); });
  // Builds from whatever data the manager holds now; a load that finishes later comes in through
  // OnLoaded and builds again.
  BuildContent();
  RefreshLock();
}

void BattlePassUI::SShow() {
  GameUI<BattlePassUI>::SShow();
  RefreshLevel();
  RefreshUpgrade();
  for (auto& tab : weekTabs)
    if (tab) tab->Refresh();
  // Opens on the week that runs now (the last one after the 28th).
  if (tabs) tabs->SelectTab(std::min(BattlePassManager::battlePassData().currentWeek, 3));
}

void BattlePassUI::BuildContent() {
  // The old rows and items belong to the previous data, so they are destroyed before new ones are
  // made. A reference may already be empty, hence the test on each.
  for (auto& row : rewardLevels)
    if (row) engine::Destroy(&row->gameObject());
  for (auto& item : missionItems)
    if (item) engine::Destroy(&item->gameObject());
  rewardLevels.clear();
  missionItems.clear();
  BattlePassData& data = BattlePassManager::battlePassData();
  if (rewardGrid) {
    for (auto& level : data.battlePassRewardsLevels) {
      BattlePassRewardLevelUI* row =
          BattlePassRewardLevelUI::Build(&rewardGrid->gameObject(), "Level" + std::to_string(level.level));
      row->Bind(level);
      rewardLevels.emplace_back(row);
    }
    // The grid is arranged after a short delay instead of once per added row.
    App::DelayRepositionGrid(rewardGrid.get(), kPassRelayout);
  }
  // kWeeks indexes weekGrids as well as the mission lists, so it must not exceed the four entries
  // of that array.
  for (int w = 0; w < BattlePassData::kWeeks; ++w) {
    if (!weekGrids[w]) continue;
    // One counter runs through both lists: with three free missions they become Mission0 to
    // Mission2 and the first paid one Mission3. Free missions therefore come first and names stay
    // unique within a week.
    int n = 0;
    for (auto* list : {&data.missionsFreeWeek[w], &data.missionsPaidWeek[w]})
      for (auto& m : *list) {
        auto* item =
            BattlePassMissionItemUI::Build(&weekGrids[w]->gameObject(), "Mission" + std::to_string(n++));
        item->Bind(m.get());
        missionItems.emplace_back(item);
      }
    App::DelayRepositionGrid(weekGrids[w].get(), kPassRelayout);
  }
  if (lblSeason) lblSeason->text = "Season " + std::to_string(BattlePassData::battlePassSeason());
  for (auto& tab : weekTabs)
    if (tab) tab->Refresh();
  RefreshLevel();
  RefreshUpgrade();
  RefreshLock();
}

void BattlePassUI::RefreshLevel() {
  const int level = UserData::BattlePassLevel();
  const bool top = level >= UserData::kMaxBattlePassLevel;
  // Below the top level only the remainder counts: 250 points give 50, shown as "50/100". At the
  // top level there is no next one, so the bar stays full at "100/100".
  const int within = top ? kPointsPerLevel : UserData::BattlePassPoint() % kPointsPerLevel;
  if (lblLevel) lblLevel->text = std::to_string(level + 1);
  if (lblProgress) lblProgress->text = std::to_string(within) + "/" + std::to_string(kPointsPerLevel);
  if (progressFill) {
    progressFill->size.x =
        static_cast<float>(ProgressionLook::ProgressBarWidth(within, kPointsPerLevel, progressMaxWidth));
    // Right at a level's start, for example at 300 points, the remainder is 0 and the fill is
    // switched off altogether.
    progressFill->gameObject().SetActive(within > 0);
  }
}

void BattlePassUI::RefreshUpgrade() {
  const bool upgraded = BattlePassManager::IsUpgradePass();
  // Button and badge share one place in the header, and these conditions never show both. With the
  // pass closed and not upgraded, neither appears.
  if (btnUpgrade) btnUpgrade->SetActive(!upgraded && BattlePassManager::IsAvailable());
  if (eliteBadge) eliteBadge->SetActive(upgraded);
}

// Sets the menu's lock and the "season is over" line from the same check, so the two agree.
void BattlePassUI::RefreshLock() {
  const bool open = BattlePassManager::IsAvailable();
  ScreenDirectory::SetLocked(ScreenDirectory::kBattlePass, !open);
  if (lblClosed) lblClosed->gameObject().SetActive(!open);
}

void BattlePassUI::ClickBack() {
  if (CanClick()) HHide();
}

void BattlePassUI::ClickUpgrade() {
  if (!CanClick()) return;
  if (BattlePassUpgradeUI* upgrade = BattlePassUpgradeUI::gInstance()) upgrade->SShow();
}

void BattlePassUI::ClickCollectAll() {
  // No refresh follows here, because each reward item listens to its own reward.
  if (CanClick()) BattlePassManager::TakeAllReward();
}

// --- layout ---------------------------------------------------------------------------------

namespace {

// `top` is the centre of the first cell; the top-centre pivot lets the list grow downwards from
// there.
engine::Grid* VerticalGrid(engine::GameObject* parent, const std::string& name, engine::Vector2 top,
                           float width, float height) {
  engine::GameObject* o = engine::UIFactory::Object(parent, name, top);
  auto* grid = o->AddComponent<engine::Grid>();
  grid->arrangement = engine::Grid::Arrangement::Vertical;
  grid->cellWidth = width;
  grid->cellHeight = height;
  grid->pivot = {0.5f, 1.0f};
  return grid;
}

// The texts "Season 1" and "1" are only placeholders until BuildContent and RefreshLevel write the
// real values. RefreshLevel also needs the bar's maxWidth kept here to scale the fill.
void BuildPassHeader(BattlePassUI* screen, engine::GameObject* content) {
  using engine::UIFactory;
  UIFactory::Text(content, "Title", "TIDEWALL [FFD040]PASS[-]", {-640, 400}, 64)->depth = 42;
  engine::Label* season =
      UIFactory::Text(content, "Season", "Season 1", {-640, 345}, 32, engine::Color(0.75f, 0.8f, 0.9f, 1));
  season->depth = 42;
  screen->lblSeason = season;
  engine::UISprite* badge =
      UIFactory::Sprite(content, "LevelBadge", "hexagon", {-260, 370}, {130, 130}, ScreenKit::kBlue);
  badge->depth = 42;
  engine::Label* level = UIFactory::Text(&badge->gameObject(), "Level", "1", {0, 0}, 60);
  level->depth = 43;
  screen->lblLevel = level;
  auto bar = ProgressionLook::MakeProgressBar(content, {60, 370}, {440, 50}, ScreenKit::kGold, 42);
  screen->progressFill = bar.fill;
  screen->lblProgress = bar.label;
  screen->progressMaxWidth = bar.maxWidth;
  engine::Label* closed =
      UIFactory::Text(content, "Closed", "This season is over - the next starts on the 1st", {60, 318}, 28,
                      ScreenKit::kOrange);
  closed->depth = 42;
  screen->lblClosed = closed;
  engine::Button* upgrade =
      ProgressionLook::Lift(ScreenKit::Button(content, "Upgrade", "ELITE", {400, 370}, {220, 100},
                                              ProgressionLook::kElite, [screen] { screen->ClickUpgrade(); }),
                            42);
  UIFactory::Sprite(&upgrade->gameObject(), "Icon", "star", {-78, 0}, {50, 50}, engine::Color::white())
      ->depth = upgrade->widget()->depth + 2;
  // Shifts the caption right to make room for the star at the left edge. This relies on
  // ScreenKit::Button naming its text child "Label".
  upgrade->gameObject().FindChild("Label")->transform().SetLocalPosition({22, 0});
  screen->btnUpgrade = &upgrade->gameObject();
  engine::UISprite* elite =
      UIFactory::Box(content, "EliteBadge", {400, 370}, {220, 100}, ProgressionLook::kEliteRow);
  elite->outlineColor = ProgressionLook::kElite;
  elite->outlineWidth = 4;
  elite->depth = 42;
  UIFactory::Text(&elite->gameObject(), "Text", "ELITE", {0, 0}, 44, ProgressionLook::kElite)->depth = 43;
  screen->eliteBadge = &elite->gameObject();
  ProgressionLook::Lift(ScreenKit::Button(content, "CollectAll", "COLLECT ALL", {690, 370}, {300, 100},
                                          ScreenKit::kGreen, [screen] { screen->ClickCollectAll(); }),
                        42);
}

// Pairs each week's tab with its mission grid. The tabs are pushed in week order because SShow
// selects them by week index. All four grids sit at the same spot, since only the selected week's
// is meant to be seen.
void BuildPassWeeks(BattlePassUI* screen, engine::GameObject* content) {
  using engine::UIFactory;
  auto* tabs = content->AddComponent<TabManagerUI>();
  for (int w = 0; w < 4; ++w) {
    // Tabs stand 220 apart: x is -790, -570, -350 and -130.
    BattlePassButtonMissionWeekUI* tab =
        BattlePassButtonMissionWeekUI::Build(content, w, {-790.0f + w * 220.0f, 235});
    screen->weekTabs[w] = tab;
    engine::Grid* grid =
        VerticalGrid(content, "Week" + std::to_string(w) + "Missions", {-460, 115}, 860, 106);
    screen->weekGrids[w] = grid;
    tabs->tabs.push_back({tab->GetComponent<ButtonTabUI>(), {&grid->gameObject()}});
  }
  screen->tabs = tabs;
}

// The heads stay outside the scrolling panel, so they remain in place while the rows move.
void BuildRewardTrack(BattlePassUI* screen, engine::GameObject* content) {
  using engine::UIFactory;
  const engine::Color head{0.75f, 0.8f, 0.9f, 1};
  // Head positions are the row's columns plus the panel's x of 470: -350 gives 120 and -170 gives
  // 300. The paid columns 80 and 310 land at 550 and 780, and "ELITE" stands midway at 665.
  UIFactory::Text(content, "LevelHead", "LEVEL", {120, 235}, 28, head)->depth = 42;
  UIFactory::Text(content, "FreeHead", "FREE", {300, 235}, 34)->depth = 42;
  UIFactory::Text(content, "EliteHead", "ELITE", {665, 235}, 34, ProgressionLook::kElite)->depth = 42;
  engine::UIPanel* view = UIFactory::Panel(content, "Rewards", 43, {880, 660});
  view->transform().SetLocalPosition({470, -140});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollView>();
  scroll->movement = engine::ScrollView::Movement::Vertical;
  // The 660-high view reaches up to 330 from its centre; a 140-high row centred at 260 has its top
  // edge exactly there.
  screen->rewardGrid = VerticalGrid(&view->gameObject(), "Track", {0, 260}, 860, 140);
}

}  // namespace

BattlePassUI* BattlePassUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  // The scope stays open until the function returns, so the whole tree is put together inside it.
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "BattlePassUI", 40);
  auto* screen = parts.root->AddComponent<BattlePassUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {0, -30});
  ScreenKit::DialogBack(content, kPassPanel);
  ProgressionLook::CloseButton(content, kPassPanel, [screen] { screen->ClickBack(); });
  BuildPassHeader(screen, content);
  BuildPassWeeks(screen, content);
  BuildRewardTrack(screen, content);

  screen->_group = parts.group;
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
