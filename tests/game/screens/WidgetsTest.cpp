/*
 * Checks the small interface widgets, namely tabs, an on/off switch and page arrows, along with
 * the lookup of loaded singleton assets. WidgetScene resets time, input and click locks and
 * provides the UI root under which the tests place their objects. Tests call click and arrow
 * methods directly, without simulated touches, and read the resulting state at once, running
 * frames only where something has to start or glide. Captured log text confirms results that are
 * reported as messages.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "game/screens/App.h"
#include "game/screens/ButtonOnOff.h"
#include "game/screens/ButtonTabUI.h"
#include "game/screens/PageNavigation.h"
#include "game/screens/SingletonAsset.h"
#include "game/screens/TabManagerUI.h"

namespace game {
namespace {

constexpr float kWidgetFrame = 1.0f / 60.0f;

struct WidgetScene {
  engine::Scene scene{"Widgets"};
  engine::GameObject* ui = nullptr;
  WidgetScene() {
    engine::Time::Reset();
    engine::Input::Reset();
    App::ClearLocks();
    ui = &engine::UIFactory::Root(scene)->gameObject();
  }
  // Locks are static and would outlast the scene, so they are cleared on the way out as well as on
  // the way in.
  ~WidgetScene() { App::ClearLocks(); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kWidgetFrame + 0.5f); ++i) scene.Tick(kWidgetFrame);
  }
};

TEST(Tabs, FirstTabStartsSelectedAndAClickShowsOnlyItsContents) {
  WidgetScene s;
  TabManagerUI* tabs = nullptr;
  std::vector<ButtonTabUI*> buttons;
  std::vector<engine::GameObject*> pages;
  {
    // The tab list has to be complete before this scope closes: no tick follows, yet the first tab
    // is expected to be selected straight afterwards.
    engine::Scene::BuildScope build(s.scene);
    tabs = s.scene.CreateGameObject("Tabs", s.ui)->AddComponent<TabManagerUI>();
    for (int i = 0; i < 3; ++i) {
      auto* b = s.scene.CreateGameObject("Tab" + std::to_string(i), s.ui)->AddComponent<ButtonTabUI>();
      b->activeButton = s.scene.CreateGameObject("Lit", &b->gameObject());
      pages.push_back(s.scene.CreateGameObject("Page" + std::to_string(i), s.ui));
      buttons.push_back(b);
      tabs->tabs.push_back({b, {pages.back()}});
    }
  }
  auto shown = [&] {
    std::vector<bool> v;
    // Counts a tab as shown only when its page and its lit button are both on, so a page without
    // its highlight, or the reverse, fails the comparison.
    for (int i = 0; i < 3; ++i) v.push_back(pages[i]->activeSelf() && buttons[i]->activeButton->activeSelf());
    return v;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  buttons[2]->ClickThis();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(tabs->selectedIndex(), 2);
  // Accepted although no time has passed since the click on tab 2, so the lock belongs to the
  // button and not to the whole tab row.
  buttons[1]->ClickThis();
  buttons[1]->ClickThis();  // within the lock: ignored, and harmless
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(pages[0]->activeSelf());
}

TEST(OnOffSwitch, StatesMoveTheKnobAndEveryClickToggles) {
  WidgetScene s;
  ButtonOnOff* sw = ButtonOnOff::Build(s.ui, "Switch", {0, 0}, {150, 70}, ButtonOnOff::OnOffState::Off);
  std::vector<ButtonOnOff::OnOffState> heard;
  // Added after Build, so the initial state is not part of what is heard.
  sw->OnStateChange.Add([&](ButtonOnOff::OnOffState st) { heard.push_back(st); });
  // The knob rests 40 units either side of the centre, which for this size equals (150 - 70) / 2.
  EXPECT_FLOAT_EQ(sw->switchKnob->transform().localPosition().x, -40.0f);
  sw->ClickThis();
  EXPECT_TRUE(sw->isOn());
  EXPECT_FLOAT_EQ(sw->switchKnob->transform().localPosition().x, 40.0f);
  sw->ClickThis();  // no debounce
  EXPECT_EQ(heard, (std::vector{ButtonOnOff::OnOffState::On, ButtonOnOff::OnOffState::Off}));
  // Setting the display must stay silent, or loading a saved state would look like a click to the
  // listeners.
  sw->ShowState(ButtonOnOff::OnOffState::On);
  EXPECT_EQ(heard.size(), 2u) << "showing a stored state tells nobody";
}

TEST(PageNavigation, ArrowsGlideToEitherPageAndTheRestIsLogged) {
  WidgetScene s;
  engine::GameObject* view = s.scene.CreateGameObject("View", s.ui);
  auto* nav = s.scene.CreateGameObject("Nav", s.ui)->AddComponent<PageNavigation>();
  nav->sv = view;
  // A few frames let the component start, which is when it fills in what was not assigned.
  s.Run(0.05f);
  ASSERT_TRUE(nav->sp) << "the spring is added when missing";
  nav->RightArrow();
  // The right arrow moves the view left, so the second page has a negative x and the first a
  // positive one.
  EXPECT_EQ(nav->sp->target, (engine::Vector2{-300, 0}));
  EXPECT_TRUE(nav->sp->enabled());
  engine::Log::Capture log;
  s.Run(3.0f);
  // A spring closes in on its target gradually, so the check allows one unit of distance after
  // three seconds.
  EXPECT_NEAR(view->transform().localPosition().x, -300.0f, 1.0f);
  EXPECT_TRUE(log.Contains("page 2"));
  nav->LeftArrow();
  EXPECT_EQ(nav->sp->target, (engine::Vector2{300, 0}));
}

struct TestAsset : SingletonAsset<TestAsset> {
  int id = 0;
};

TEST(SingletonAsset, FindsTheLoadedAssetAndSaysWhenThereIsNoneOrMore) {
  engine::Log::Capture log;
  EXPECT_EQ(TestAsset::gInstance(), nullptr);
  EXPECT_TRUE(log.Contains("Ko co instance nao"));
  {
    // Constructing an asset makes it findable and destroying it withdraws it, so the braces stand
    // for loading and unloading. With two alive the lookup logs the conflict but still returns the
    // one built first, whose id is 1.
    TestAsset a, b;
    a.id = 1;
    b.id = 2;
    ASSERT_NE(TestAsset::gInstance(), nullptr);
    EXPECT_EQ(TestAsset::gInstance()->id, 1);
    EXPECT_TRUE(log.Contains("Nhieu hon 1 instance"));
  }
  EXPECT_EQ(TestAsset::gInstance(), nullptr) << "an unloaded asset is not handed out";
}

}  // namespace
}  // namespace game
