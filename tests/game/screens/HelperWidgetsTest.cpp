/*
 * Tests small components that support the screens: one that replays tweens when its object is
 * shown, one that ties a list item to its scroll view, and the frame-rate text. The first two run
 * in a bare UI scene, where the test moves frames and the pointer itself, and the list wiring is
 * checked again on the real shop and achievement screens. The frame-rate display is drawn for real
 * and judged by reading pixels back.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/runtime/FrameLimiter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIDragScrollView.h"
#include "game/progression/AchievementItemUI.h"
#include "game/progression/AchievementUI.h"
#include "game/progression/ShopItemUI_Weapon.h"
#include "game/progression/ShopUI.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/FPSDisplay.h"
#include "game/screens/PlayTweenOnEnable.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game {
namespace {

using engine::Vector2;

TEST(PlayTweenOnEnable, AFinishedTweenPlaysAgainFromItsStartEachTimeTheObjectIsShown) {
  uitest::UIScene ui;
  engine::GameObject* badge = &ui.Sprite("Badge", {0, 0}, {100, 100})->gameObject();
  // The tween goes on before the replay component, which already lists it right after being added.
  auto* pop = badge->AddComponent<engine::TweenScale>();
  pop->from = {0.5f, 0.5f};
  pop->to = {1, 1};
  pop->duration = 0.25f;
  auto* replay = badge->AddComponent<PlayTweenOnEnable>();
  ASSERT_EQ(replay->tweeners().size(), 1u);
  ui.Frame(30);
  EXPECT_FALSE(pop->enabled()) << "a once tween switches off at its end";
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);
  // Two rounds show that the replay works each time and not just at the first showing. The checks
  // right after SetActive(true) run before any frame, so the rewind has to happen within that
  // call.
  for (int showing = 0; showing < 2; ++showing) {
    badge->SetActive(false);
    ui.Frame(5);
    badge->SetActive(true);
    EXPECT_TRUE(pop->enabled());
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 0.5f) << "back at its beginning";
    ui.Frame(30);
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);
  }
  // Without tweeners it has nothing to do.
  engine::GameObject* plain = &ui.Sprite("Plain", {0, 0}, {10, 10})->gameObject();
  EXPECT_TRUE(plain->AddComponent<PlayTweenOnEnable>()->tweeners().empty());
  plain->SetActive(false);
  plain->SetActive(true);
}

// Something between an item and its list that takes drags itself (a slider, another strip).
struct DragTaker : engine::Component, engine::IPointerHandler {
  // Stays at 0 as long as drags on the items go past this component to the list.
  int drags = 0;
  bool wantsUpdates() const override { return false; }
  bool handlesDrag() const override { return true; }
  void OnDrag(Vector2) override { ++drags; }
};

TEST(AutoSetDragScrollView, AnItemDragsTheNearestListAboveItEvenPastAnotherDragTaker) {
  uitest::UIScene ui;
  engine::UIPanel* panel = ui.Panel("List", 1);
  panel->clipping = engine::UIClipping::Rect;
  panel->clipSize = {600, 200};
  auto* list = panel->gameObject().AddComponent<engine::ScrollView>();
  list->gameObject().SetActive(false);  // a list on a hidden tab gets its items too
  // The strip sits between the list and its items, so the nearest drag handler above an item is
  // the wrong one to pick.
  engine::GameObject* strip = ui.Object("Strip", &panel->gameObject());
  auto* taker = strip->AddComponent<DragTaker>();
  engine::Button* item = nullptr;
  for (int i = 0; i < 10; ++i) {
    engine::Button* b =
        ui.MakeButton("Item" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {200, 100}, strip);
    // Attached while the list is still hidden, so the search for the list has to work through
    // inactive parents.
    AutoSetDragScrollView::Attach(&b->gameObject());
    if (i == 0) item = b;
  }
  list->gameObject().SetActive(true);
  ui.Frame();
  auto* drag = item->GetComponent<engine::UIDragScrollView>();
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->scrollView.get(), list);
  const float before = panel->transform().localPosition().x;
  // The press lands on the first item, centred at x = -200, and five moves of 40 take the finger
  // to -400. The list must follow by more than 100 of those 200, which leaves room for the
  // distance spent before a drag begins.
  ui.Down({-200, 0});
  for (int i = 1; i <= 5; ++i) ui.MoveTo({-200.0f - 40.0f * i, 0});
  ui.Up({-400, 0});
  EXPECT_LT(panel->transform().localPosition().x, before - 100.0f) << "the list moved with the finger";
  EXPECT_EQ(taker->drags, 0);
}

TEST(AutoSetDragScrollView, TheShopAndAchievementListsItemsDragTheirOwnLists) {
  testing::MatchScene m;
  ASSERT_NE(ShopUI::gInstance(), nullptr);
  ASSERT_NE(AchievementUI::gInstance(), nullptr);
  // Items are wired when they are first shown, as every component wakes.
  ShopUI::gInstance()->SShow();
  AchievementUI::gInstance()->SShow();
  m.driver->Run(0.6f);
  ASSERT_FALSE(ShopUI::gInstance()->weaponItems.empty());
  for (auto& item : ShopUI::gInstance()->weaponItems) {
    auto* drag = item->GetComponent<engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    // Passing true lets the lookup find lists on inactive objects. The null check after it is
    // needed because two missing lists would also compare equal.
    EXPECT_EQ(drag->scrollView.get(), item->gameObject().GetComponentInParent<engine::ScrollView>(true));
    EXPECT_NE(drag->scrollView.get(), nullptr);
  }
  for (auto& row : AchievementUI::gInstance()->items) {
    auto* drag = row->GetComponent<engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_NE(drag->scrollView.get(), nullptr);
  }
}

TEST(FPSDisplay, TheTextShowsMillisecondsAndFramesASecond) {
  // 1/60 s is 16.67 ms, shown with one decimal as 16.7, and the rate is its inverse: 0.05 s gives
  // 1 / 0.05 = 20 frames.
  EXPECT_EQ(FPSDisplay::Text(1.0f / 60.0f), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Text(0.05f), "50.0 ms (20 fps)");
  EXPECT_EQ(FPSDisplay::Text(0.0f), "0.0 ms (0 fps)") << "no frame yet: no division by zero";
}

TEST(FPSDisplay, ItSmoothsTheFrameTimeAndWritesItInRedAtTheTopLeftOverEverything) {
  rendertest::DrawnScene s(800, 600);
  // A blue sprite larger than the 800 by 600 view lies behind everything, so red pixels can come
  // only from the text, and only if it is drawn on top.
  s.Sprite("square", {0, 0}, {1000, 1000}, engine::Color::blue(), 50);
  // The frame-rate target is shared by the whole process, so the old value is kept and put back
  // after the check.
  const int chosenRate = engine::FrameLimiter::gameTarget();
  engine::FrameLimiter::SetGameTarget(120);
  auto* fps = s.scene.CreateGameObject("FPSDisplay")->AddComponent<FPSDisplay>();
  // The displayed time is smoothed, so it needs many equal frames to settle: 120 frames of 1/30 s,
  // four seconds in all, bring it within 0.0001 of the true value.
  for (int i = 0; i < 120; ++i) s.scene.Tick(1.0f / 30.0f);
  EXPECT_NEAR(fps->deltaTime, 1.0f / 30.0f, 1e-4f);
  EXPECT_EQ(engine::FrameLimiter::gameTarget(), 120) << "the player's frame rate is kept";
  engine::FrameLimiter::SetGameTarget(chosenRate);
  // Counts clearly red pixels in a rectangle whose right and bottom edges are left out. The
  // thresholds let in the blended edges of letters but not the blue behind them.
  auto redIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        engine::Color c = s.device->ReadPixel(x, y);
        n += c.r > 0.6f && c.g < 0.3f && c.b < 0.3f;
      }
    return n;
  };
  s.Draw();
  // One fiftieth of 600 pixels is 12, so the text fits in the top 14 rows. The rows from 30 down
  // must hold no red at all, and those between are left unchecked.
  EXPECT_GT(redIn(0, 0, 300, 14), 10) << "the text, one fiftieth of the screen high";
  EXPECT_EQ(redIn(0, 30, 800, 600), 0);
  fps->gameObject().SetActive(false);
  s.Draw();
  EXPECT_EQ(redIn(0, 0, 800, 600), 0) << "hidden with its object";
}

}  // namespace
}  // namespace game
