#include <gtest/gtest.h>

#include "game/progression/ShopUI.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game {
namespace {

using testing::MatchScene;

TEST(ShopScreens, TheMenusShopButtonOpensTheShop) {
  MatchScene m;
  m.driver->Run(0.6f);
  ASSERT_NE(ShopUI::gInstance(), nullptr);
  EXPECT_FALSE(ShopUI::gInstance()->IsShow);
  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Left/Shop"));
  m.driver->Run(0.6f);
  EXPECT_TRUE(ShopUI::gInstance()->IsShow);
}

}  // namespace
}  // namespace game
