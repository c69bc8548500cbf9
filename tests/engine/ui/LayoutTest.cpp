/*
 * Checks how the UI places and moves things: mapping between screen and reference space, anchors,
 * grids, spring panels, sliders and scroll views. Tests set properties or send pointer input in
 * reference units through UIScene, run frames, then compare local positions and callback counts.
 * Layout and motion happen during ui.Frame(), except where a test calls Grid::Reposition directly.
 * Reference space has its origin at the centre with y upward, while pixels start at the top left
 * with y downward.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpringPanel.h"

using namespace engine;
using uitest::UIScene;

namespace {

TEST(UILetterbox, ScreenPixelsMapToReferenceUnits) {
  struct Case {
    Vector2 screen, pixel, reference;
  };
  // 1280x720 is the reference aspect scaled by 2/3; 2400x1080 is wider: 240 px bars of extra
  // space at each side (reference x beyond ±960), the full height in use.
  for (Case c : {Case{{1280, 720}, {640, 360}, {0, 0}}, Case{{1280, 720}, {0, 0}, {-960, 540}},
                 Case{{1280, 720}, {1280, 720}, {960, -540}}, Case{{1280, 720}, {960, 180}, {480, 270}},
                 Case{{2400, 1080}, {1200, 540}, {0, 0}}, Case{{2400, 1080}, {240, 0}, {-960, 540}},
                 Case{{2400, 1080}, {0, 1080}, {-1200, -540}}, Case{{2400, 1080}, {2160, 540}, {960, 0}}}) {
    UIScene ui(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    // For pixel (960, 180) at 1280x720 the offset from the centre is 320 right and 180 up; times
    // 1.5 that gives (480, 270).
    Vector2 r = ui.root->ScreenToReference(c.pixel);
    EXPECT_NEAR(r.x, c.reference.x, 1e-3) << c.screen.x << "x" << c.screen.y << " px " << c.pixel.x;
    EXPECT_NEAR(r.y, c.reference.y, 1e-3) << c.screen.x << "x" << c.screen.y << " px " << c.pixel.y;
    // Mapping back must return the starting pixel, also for points in the side bars.
    Vector2 back = ui.root->ReferenceToScreen(r);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
  }
  UIScene wide(2400, 1080);
  // At a height of 1080 one unit is one pixel, so the visible area is wider than the 1920-unit
  // reference area.
  EXPECT_EQ(wide.root->VisibleSize({2400, 1080}), Vector2(2400, 1080));
}

TEST(UILetterbox, TouchesHitTheSameButtonAtAnyScreenSize) {
  for (Vector2 screen : {Vector2{1280, 720}, Vector2{2400, 1080}, Vector2{1080, 1920}}) {
    UIScene ui(static_cast<int>(screen.x), static_cast<int>(screen.y));
    auto* b = ui.MakeButton("corner", {860, 490});  // top-right of the reference area
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    ui.Tap({860, 490});
    // A tap 160 units to the left must miss, which shows that the hit area scales with the screen
    // and does not just accept everything.
    ui.Tap({700, 490});
    EXPECT_EQ(clicks, 1) << screen.x;
  }
}

TEST(UILetterbox, AnchorsPinWidgetsToTheScreenSides) {
  UIScene ui(2400, 1080);
  auto* pause = ui.Sprite("pause", {}, {100, 100});
  pause->anchor = UIAnchor::TopRight;
  // Anchors use the visible area, whose top right corner is (1200, 540) here, and not the
  // reference edge at 960. The offset of -80 on both axes gives (1120, 460).
  pause->anchorOffset = {-80, -80};
  auto* bottom = ui.Sprite("bar", {}, {100, 100});
  bottom->anchor = UIAnchor::Bottom;
  ui.Frame();
  EXPECT_EQ(pause->transform().localPosition(), Vector2(1120, 460));
  EXPECT_EQ(bottom->transform().localPosition(), Vector2(0, -540));
}

class GridTest : public ::testing::Test {
 protected:
  UIScene ui;
  Grid* grid = nullptr;
  std::vector<GameObject*> items;
  // Adds the grid and its children without laying them out; positions change when a test calls
  // Reposition or runs a frame.
  void Make(int n) {
    grid = ui.Object("grid")->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    for (int i = 0; i < n; ++i) items.push_back(ui.Object("item" + std::to_string(i), &grid->gameObject()));
  }
  Vector2 At(int i) const { return items[i]->transform().localPosition(); }
};

TEST_F(GridTest, FillsRowsOfMaxPerLineColumns) {
  Make(5);
  // maxPerLine limits the columns of a row here, and the rows of a column once the arrangement is
  // Vertical. Item 4 is the first in the third row, two cell heights down at -100.
  grid->maxPerLine = 2;
  grid->Reposition();
  EXPECT_EQ(At(0), Vector2(0, 0));
  EXPECT_EQ(At(1), Vector2(100, 0));
  EXPECT_EQ(At(2), Vector2(0, -50));
  EXPECT_EQ(At(4), Vector2(0, -100));
  grid->arrangement = Grid::Arrangement::Vertical;  // columns of two, left to right
  grid->Reposition();
  EXPECT_EQ(At(1), Vector2(0, -50));
  EXPECT_EQ(At(2), Vector2(100, 0));
}

TEST_F(GridTest, InactiveChildrenTakeNoCell) {
  Make(4);
  // Items 2 and 3 each move up one cell, leaving no gap where item 1 was.
  items[1]->SetActive(false);
  grid->Reposition();
  EXPECT_EQ(At(2), Vector2(100, 0));
  EXPECT_EQ(At(3), Vector2(200, 0));
}

TEST_F(GridTest, CentredPivotCentresTheBlock) {
  Make(3);
  // Three cells put the first and last positions 200 apart, so centring shifts the whole row left
  // by 100.
  grid->pivot = {0.5f, 0.5f};
  grid->Reposition();
  EXPECT_EQ(At(0), Vector2(-100, 0));
  EXPECT_EQ(At(2), Vector2(100, 0));
}

TEST_F(GridTest, RepositionNowLaysOutAtTheNextFrameOnly) {
  Make(2);
  ui.Frame();  // Start lays out
  EXPECT_EQ(At(1), Vector2(100, 0));
  items.push_back(ui.Object("late", &grid->gameObject()));
  items[0]->SetActive(false);
  // The flag only asks for a layout, so the next check still sees the old position. During the
  // frame item 1 takes the first cell, the late item the second, and the flag clears itself.
  grid->repositionNow = true;
  EXPECT_EQ(At(1), Vector2(100, 0));
  ui.Frame();
  EXPECT_EQ(At(1), Vector2(0, 0));
  EXPECT_EQ(At(2), Vector2(100, 0));
  EXPECT_FALSE(grid->repositionNow);
}

TEST(UISpringPanel, GlidesToItsTargetMovingTheClipBackAndReportsOnce) {
  UIScene ui;
  auto* panel = ui.Panel("view", 0);
  panel->clipping = UIClipping::Rect;
  int finished = 0;
  // Begin attaches the spring and sets its target in one call; the component returned here is the
  // one that later reports and disables itself.
  auto* sp = SpringPanel::Begin(&panel->gameObject(), {300, 0}, 10.0f);
  sp->onFinished.Add([&] { ++finished; });
  ui.Frame(6);
  float x = panel->transform().localPosition().x;
  EXPECT_GT(x, 50.0f);
  EXPECT_LT(x, 300.0f);
  // The clip offset mirrors the panel's movement, which keeps the visible window in place while
  // the content slides beneath it.
  EXPECT_FLOAT_EQ(panel->clipOffset.x, -x);
  ui.Frame(120);
  // The comparison is exact, so the spring has to land on its target and not just come close.
  EXPECT_EQ(panel->transform().localPosition(), Vector2(300, 0));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(sp->enabled());
  // Paused game: the spring runs on real time.
  Time::SetTimeScale(0.0f);
  // The handler added above is expected to count this run too, so Begin has to restart the spring
  // already on the object and keep its listeners.
  SpringPanel::Begin(&panel->gameObject(), {-300, 0}, 10.0f);
  ui.Frame(120);
  EXPECT_EQ(panel->transform().localPosition(), Vector2(-300, 0));
  EXPECT_EQ(finished, 2);
}

TEST(UISpringPanel, AnAddedSpringWithoutTargetMovesNothing) {
  UIScene ui;
  auto* go = ui.Object("view");
  go->transform().SetLocalPosition({40, 0});
  // Added directly and not through Begin, the spring has no target. It must switch itself off and
  // not pull the object from (40, 0) to the origin.
  auto* sp = go->AddComponent<SpringPanel>();
  ui.Frame(3);
  EXPECT_EQ(go->transform().localPosition(), Vector2(40, 0));
  EXPECT_FALSE(sp->enabled());
}

class SliderTest : public ::testing::Test {
 protected:
  UIScene ui;
  Slider* slider = nullptr;
  UISprite* fill = nullptr;
  std::vector<float> changes;
  // The slider sits on the track sprite, whose 400-unit width gives the value range. Fill and
  // thumb are children of the track, so their positions are relative to it. The closing frame runs
  // before any test sends input.
  void SetUp() override {
    auto* track = ui.Sprite("track", {0, 0}, {400, 40});
    slider = track->gameObject().AddComponent<Slider>();
    fill = ui.Sprite("fill", {0, 0}, {400, 40}, &track->gameObject());
    fill->type = UISpriteType::Filled;
    slider->foreground = fill;
    slider->thumb = ui.Object("thumb", &track->gameObject());
    slider->onChange.Add([this](float v) { changes.push_back(v); });
    ui.Frame();
  }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  // The track spans -200..200, so x = -100 is 100 units along out of 400, or 0.25. Moving to y =
  // 15 afterwards has no effect on the value.
  ui.Down({-100, 0});  // a quarter along
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3);
  ui.MoveTo({100, 15});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3);
  ui.MoveTo({900, 0});  // past the end clamps
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  ui.Up({900, 0});
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
  // One report each for 0.25, 0.75 and 1.0; releasing at the same spot adds none.
  EXPECT_EQ(changes.size(), 3u);
  ui.Down({0, 0});
  EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-3);
  EXPECT_NEAR(slider->thumb->transform().localPosition().x, 0.0f, 1e-2);
}

TEST_F(SliderTest, StepsSnapAndEqualValuesAreNotReported) {
  // Five steps allow 0, 0.25, 0.5, 0.75 and 1. Both 0.3 and 0.26 snap to 0.25, so the second call
  // changes nothing and is not reported.
  slider->numberOfSteps = 5;
  slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  slider->SetValue(0.26f);
  EXPECT_EQ(changes.size(), 1u);
}

class ScrollTest : public ::testing::Test {
 protected:
  UIScene ui;
  UIPanel* panel = nullptr;
  ScrollView* sv = nullptr;
  Button* first = nullptr;
  int stopped = 0;
  // Builds a horizontal list longer than its window. The buttons are children of the panel, so
  // scrolling shows up as movement of the panel itself, which X() reads.
  void SetUp() override {
    panel = ui.Panel("view", 1);
    panel->clipping = UIClipping::Rect;
    panel->clipSize = {600, 200};
    sv = panel->gameObject().AddComponent<ScrollView>();
    sv->onStoppedMoving.Add([this] { ++stopped; });
    // Ten 200-wide items from x = -300: content spans -300..1700, window -300..300.
    for (int i = 0; i < 10; ++i) {
      auto* b = ui.MakeButton("item" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {200, 100},
                              &panel->gameObject());
      if (i == 0) first = b;
    }
    ui.Frame();
  }
  float X() const { return panel->transform().localPosition().x; }
};

TEST_F(ScrollTest, DragMovesContentNotTheWindowAndKeepsGlidingAfterRelease) {
  int clicks = 0;
  first->onClick.Add([&] { ++clicks; });
  ui.Down({-200, 0});
  // Five steps of 40 units give a drag of -200, which the panel follows one to one while the
  // content still covers the window.
  for (int i = 1; i <= 5; ++i) ui.MoveTo({-200.0f - 40.0f * i, 0});
  EXPECT_NEAR(X(), -200.0f, 0.5f);
  EXPECT_NEAR(panel->referenceClipRect().center().x, 0.0f, 0.01f) << "the window stays on screen";
  ui.Up({-400, 0});
  // The press began on the first button, but dragging away must cancel its click.
  EXPECT_EQ(clicks, 0);
  float atRelease = X();
  ui.Frame(10);
  EXPECT_LT(X(), atRelease - 50.0f) << "momentum carries it on";
  ui.Frame(240);
  EXPECT_EQ(stopped, 1);
  // The content ends at 1700 and the window at 300, so -1400 is the furthest the panel may scroll;
  // the extra 0.5 is rounding slack.
  EXPECT_GE(X(), -1400.0f - 0.5f) << "the glide never leaves the content's end behind";
}

TEST_F(ScrollTest, ContentDraggedPastItsStartSpringsBack) {
  // The content already rests at its start, so any drag to the right goes past the edge.
  ui.Down({0, 0});
  ui.MoveTo({100, 0});
  ui.MoveTo({200, 0});
  EXPECT_GT(X(), 0.0f);
  EXPECT_LT(X(), 200.0f) << "past the edge the content resists";
  ui.Frame(30);  // hold still so the release has no speed
  ui.Up({200, 0});
  ui.Frame(120);
  EXPECT_NEAR(X(), 0.0f, 0.2f);
  // Release and spring back count as one movement, with a single stop report at the end.
  EXPECT_EQ(stopped, 1);
}

TEST_F(ScrollTest, AButtonStillClicksInsideAScrollView) {
  int clicks = 0;
  first->onClick.Add([&] { ++clicks; });
  // Pressing and releasing without a drag in between must reach the button, in contrast to the
  // drag test above, where no click is expected.
  ui.Tap({-200, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
