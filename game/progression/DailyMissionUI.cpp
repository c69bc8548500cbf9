/*
 * Runs the daily mission screen: a list of rows while missions remain, and a video offer once all
 * are taken. Awake subscribes to MissionManager's events, Start registers the opener and does the
 * first binding, and a new deal calls Bind again. Bind also listens to each bound mission, so
 * taking one leads to CheckCompletion, which swaps the two groups. ClickWatchVideo asks for an ad
 * and has the missions reset when it is rewarded.
 */
#include "game/progression/DailyMissionUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/DailyMissionItemUI.h"
#include "game/progression/MissionManager.h"
#include "game/progression/ProgressionLook.h"
#include "game/screens/App.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"
#include "game/services/AdsBridge.h"

namespace game {

namespace {
constexpr float kDailyListRelayout = 0.02f;
constexpr engine::Vector2 kDailyPanel{1300, 880};
}  // namespace

void DailyMissionUI::Awake() {
  GameUI<DailyMissionUI>::Awake();
  // A duplicate screen stops here, so it does not subscribe a second time to the shared events.
  if (!IsSingletonInstance()) return;
  subs_.push_back(MissionManager::onNotifyDailyMission.Subscribe(
      [](bool on) { ScreenDirectory::SetNotification(ScreenDirectory::kMission, on); }));
  subs_.push_back(MissionManager::onDailyMissionsDealt.Subscribe([this] { Bind(); }));
  // On a refresh request the manager is asked to check again; the dot itself is set by the
  // onNotifyDailyMission handler above.
  subs_.push_back(
      ScreenDirectory::OnRefreshNotifications.Subscribe([] { MissionManager::CheckNotification(); }));
}

void DailyMissionUI::Start() {
  ScreenDirectory::Register(ScreenDirectory::kMission, this, [this] { SShow(); });
  Bind();
  // Comes after Awake's subscriptions, so a notification raised by this check already has its
  // listener.
  MissionManager::CheckNotification();
}

void DailyMissionUI::Bind() {
  // The subscriptions belong to the missions bound before; without clearing them, each new deal
  // would add another set of handlers.
  missionSubs_.clear();
  for (size_t k = 0; k < items.size(); ++k) {
    if (!items[k]) continue;
    items[k]->Bind(static_cast<int>(k));
    if (DailyMission* m = items[k]->mission())
      missionSubs_.push_back(m->OnChange.Subscribe([this] { CheckCompletion(); }));
  }
  // Run once directly, since a fresh binding may start with all missions taken or bring the list
  // back after the offer.
  CheckCompletion();
}

void DailyMissionUI::CheckCompletion() {
  // DailyMission::TakeReward stores the taken flag before it raises OnChange, so the last mission
  // already counts as taken when this runs from its event.
  const bool allTaken = MissionManager::AllDailyTaken();
  if (missionGroup) missionGroup->SetActive(!allTaken);
  if (adOffer) adOffer->SetActive(allTaken);
}

void DailyMissionUI::ClickBack() {
  if (CanClick()) HHide();
}

void DailyMissionUI::ClickWatchVideo() {
  // One offer, one request: further presses wait for its answer.
  if (adPending_ || !MissionManager::AllDailyTaken()) return;
  // Set before the request, so a callback that runs inside ShowRewardAds can clear it and is not
  // overwritten afterwards.
  adPending_ = true;
  // The answer may come after the screen is gone, so both callbacks hold this reference and test
  // it instead of using a bare this.
  engine::Ref<DailyMissionUI> self(this);
  bool shown = AdsBridge::ShowRewardAds(
      [self] {
        if (!self) return;
        self->adPending_ = false;
        MissionManager::ResetDailyMissionByAd();
        if (engine::Grid* grid =
                self->missionGroup ? self->missionGroup->GetComponent<engine::Grid>() : nullptr)
          App::DelayRepositionGrid(grid, kDailyListRelayout);
      },
      [self] {
        if (self) self->adPending_ = false;
      });
  // A request that was not shown releases the flag here, otherwise the button would stay dead.
  if (!shown) adPending_ = false;
}

// --- layout ---------------------------------------------------------------------------------

DailyMissionUI* DailyMissionUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "DailyMissionUI", 40);
  auto* screen = parts.root->AddComponent<DailyMissionUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content", {0, -20});
  ScreenKit::DialogBack(content, kDailyPanel);
  engine::Label* title = UIFactory::Text(content, "Title", "DAILY [FFD040]MISSIONS[-]", {0, 370}, 72);
  title->depth = 2;
  engine::Label* hint = UIFactory::Text(content, "Hint", "New missions every day", {0, 300}, 36,
                                        engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  hint->depth = 2;
  ProgressionLook::CloseButton(content, kDailyPanel, [screen] { screen->ClickBack(); });

  engine::GameObject* list = UIFactory::Object(content, "Missions", {0, 200});
  auto* grid = list->AddComponent<engine::Grid>();
  grid->arrangement = engine::Grid::Arrangement::Vertical;
  grid->cellWidth = 1160;
  // Rows are 150 high, so a cell of 170 leaves a gap of 20 between them.
  grid->cellHeight = 170;
  grid->pivot = {0.5f, 1.0f};
  // The position in items is the slot number that Bind passes on, so the rows must be added in
  // display order.
  for (int k = 0; k < 4; ++k)
    screen->items.emplace_back(DailyMissionItemUI::Build(list, "Item" + std::to_string(k)));

  engine::GameObject* offer = UIFactory::Object(content, "AdOffer", {0, -20});
  UIFactory::Sprite(offer, "Trophy", "trophy", {0, 170}, {170, 170}, ScreenKit::kGold)->depth = 2;
  UIFactory::Text(offer, "Done", "All of today's missions are done!", {0, 30}, 52)->depth = 2;
  UIFactory::Text(offer, "Offer", "Watch a video for four new ones", {0, -40}, 40,
                  engine::Color(0.75f, 0.8f, 0.9f, 1.0f))
      ->depth = 2;
  engine::Button* watch =
      ProgressionLook::Lift(ScreenKit::Button(offer, "WatchVideo", "NEW MISSIONS", {0, -190}, {560, 140},
                                              ScreenKit::kOrange, [screen] { screen->ClickWatchVideo(); }),
                            2);
  // The icon's depth is taken from the button after Lift has adjusted it, which keeps the icon
  // above the button wherever that ends up.
  UIFactory::Sprite(&watch->gameObject(), "Icon", "video", {-210, 0}, {70, 70}, engine::Color::white())
      ->depth = watch->widget()->depth + 2;
  // Shifts the caption 40 to the right to make room for the icon at the left edge.
  watch->gameObject().FindChild("Label")->transform().SetLocalPosition({40, 0});
  // Hidden until CheckCompletion finds every mission taken.
  offer->SetActive(false);

  screen->_group = parts.group;
  screen->missionGroup = list;
  screen->adOffer = offer;
  screen->btnWatchVideo = &watch->gameObject();
  ScreenKit::AddFadeTo(screen, parts, content);
  return screen;
}

}  // namespace game
