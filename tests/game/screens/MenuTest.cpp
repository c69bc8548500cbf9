/*
 * Checks that the main menu depends on the screen directory alone: its buttons open whatever is
 * registered under their key, and its dots and lock follow what is posted there. One table pairs
 * each button's path with its key, and the tests walk through it with real taps. The directory is
 * static and outlives a scene, so the tests clear it, and whether that happens before or after the
 * scene is built decides if the scene's own screens are registered.
 */
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "engine/ui/Label.h"
#include "game/screens/MenuUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"
#include "game/screens/ScreenDirectory.h"

namespace game::testing {
namespace {

using SD = ScreenDirectory;

struct MenuButton {
  const char* path;
  const char* screen;
  /// The screen object of a screen the game has built (closed again with its "Close" button).
  const char* built = nullptr;
};
// The order matters: the second pass taps the buttons in this order and compares the opened
// screens with the table entry by entry.
const MenuButton kMenuButtons[] = {
    {"Group/Left/Shop", SD::kShop},
    {"Group/Left/Mission", SD::kMission, "DailyMissionUI"},
    {"Group/Left/Achievement", SD::kAchievement, "AchievementUI"},
    {"Group/Left/Vip", SD::kVip},
    {"Group/Right/BattlePass", SD::kBattlePass, "BattlePassUI"},
    {"Group/Right/DailyReward", SD::kDailyReward},
    {"Group/Right/OnlineBonus", SD::kOnlineBonus},
    {"Group/Content/Training", SD::kTraining},
};

TEST(Menu, EveryButtonSaysItsScreenIsComingUntilOneIsRegistered) {
  MatchScene m;
  SD::Clear();  // the scene's own screens (the shop, the daily reward, ...) registered at start
  MessageBoxManager* boxes = MessageBoxManager::gInstance();
  for (const MenuButton& b : kMenuButtons) {
    SCOPED_TRACE(b.path);
    ASSERT_TRUE(m.driver->Tap("MenuUI", b.path));
    MessageBoxUI* box = boxes->TopBox();
    // Being built is not enough to skip the box. The screen must also be registered at this
    // moment, so after the clearing above a built but unregistered screen still has to announce
    // itself as coming.
    if (b.built && SD::Has(b.screen)) {
      EXPECT_EQ(box, nullptr) << "a built screen opens instead";
      m.driver->Run(0.6f);
      ASSERT_TRUE(m.driver->Tap(b.built, "Group/Content/Close"));
      m.driver->Run(0.6f);
      continue;
    }
    ASSERT_NE(box, nullptr) << "a box tells the player the screen is coming";
    EXPECT_NE(box->lblTextField->text.find("Coming soon"), std::string::npos);
    m.driver->Run(0.6f);
    ASSERT_TRUE(m.driver->Tap(box->btnOk.get()));
    m.driver->Run(0.3f);
    EXPECT_EQ(boxes->TopBox(), nullptr);
  }
  std::vector<std::string> opened;
  for (const MenuButton& b : kMenuButtons)
    SD::Register(b.screen, MenuUI::gInstance(),
                 [&opened, name = std::string(b.screen)] { opened.push_back(name); });
  for (const MenuButton& b : kMenuButtons) {
    ASSERT_TRUE(m.driver->Tap("MenuUI", b.path));
    m.driver->Run(0.6f);
  }
  // The sizes are compared first because the loop below indexes the table by the number of opened
  // screens.
  ASSERT_EQ(opened.size(), std::size(kMenuButtons));
  for (size_t i = 0; i < opened.size(); ++i) EXPECT_EQ(opened[i], kMenuButtons[i].screen);
  EXPECT_EQ(boxes->TopBox(), nullptr);
  // The registered actions hold a reference to the local list, so they must go before it does.
  SD::Clear();
}

TEST(Menu, DotsAndTheBattlePassLockFollowWhatTheScreensPost) {
  // Cleared before the scene is built, unlike in the test above, so the registrations the scene
  // makes at its start stay in place.
  SD::Clear();
  MatchScene m;
  MenuUI* menu = MenuUI::gInstance();
  // The first day's login has made an achievement step collectable; start from no dots.
  SD::SetNotification(SD::kAchievement, false);
  EXPECT_FALSE(menu->notifyMission->activeSelf());
  // Two keys are posted and the achievement dot must stay off, which shows that each post reaches
  // its own dot and no other.
  SD::SetNotification(SD::kMission, true);
  SD::SetNotification(SD::kDailyReward, true);
  EXPECT_TRUE(menu->notifyMission->activeSelf());
  EXPECT_TRUE(menu->notifyDots[SD::kDailyReward]->activeSelf());
  EXPECT_FALSE(menu->notifyAchievement->activeSelf());
  SD::SetLocked(SD::kBattlePass, true);
  EXPECT_TRUE(menu->lockBattlePass->activeSelf());

  // A register asked when the menu shows answers through the same calls.
  engine::Subscription sub =
      SD::OnRefreshNotifications.Subscribe([] { SD::SetNotification(SD::kAchievement, true); });
  menu->HHide();
  m.driver->Run(0.3f);
  // No frame runs between showing the menu and the check, so the refresh must be asked for and
  // answered within this call.
  menu->SShow();
  EXPECT_TRUE(menu->notifyAchievement->activeSelf());
  SD::Clear();
}

}  // namespace
}  // namespace game::testing
