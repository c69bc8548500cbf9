/*
 * Works the shop, weapon panel, daily reward, online bonus and free coin screens inside the full
 * gameplay scene, through real taps or direct calls to their click handlers. A typical test opens
 * a screen, presses a button, lets frames run so that boxes and ads can follow, and then compares
 * the texts shown with the balances in UserData. The screens are reached through their global
 * instances, which exist once ShopScene has built the scene. Calendar time comes from a frozen
 * clock that moves when a test advances it, while ads and screen changes progress with the frames
 * run by the driver.
 */
#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/GameClock.h"
#include "game/progression/DailyReward.h"
#include "game/progression/DailyRewardUI.h"
#include "game/progression/OnlineBonus.h"
#include "game/progression/OnlineBonusUI.h"
#include "game/progression/PanelWeaponUI.h"
#include "game/progression/ShopItemUI_Equipment.h"
#include "game/progression/ShopItemUI_Free.h"
#include "game/progression/ShopItemUI_Weapon.h"
#include "game/progression/ShopUI.h"
#include "game/progression/WeaponParameterUI.h"
#include "game/progression/WeaponShop.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"
#include "game/screens/ScreenDirectory.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game {
namespace {

using testing::MatchScene;
using Type = WeaponParameterType;

// The gameplay scene on its menu with the shop's screens, on a clock frozen at a fixed moment.
struct ShopScene : MatchScene {
  // The MatchScene base is complete before this body runs, so the driver is ready to use. The
  // clock is frozen at noon on 10 June 2026, and the frames run afterwards let the menu settle at
  // that time.
  ShopScene() {
    engine::Services::Get().clock().Freeze(
        engine::Clock::TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 6 / 10)) +
        std::chrono::hours(12));
    driver->Run(0.6f);
  }
  // The clock belongs to the global services and would stay frozen for later tests if it were not
  // handed back.
  ~ShopScene() { engine::Services::Get().clock().UseSystem(); }
  MessageBoxUI* Box() { return MessageBoxManager::gInstance()->TopBox(); }
  // Gives an empty string when no box is open, so a test can compare the text without checking for
  // a box first.
  std::string BoxText() { return Box() && Box()->_config ? Box()->_config->Text : ""; }
  // A failed ASSERT leaves this helper but not the test that called it, so the test's later checks
  // still run.
  void Ok() {
    ASSERT_NE(Box(), nullptr);
    driver->Tap(Box()->btnOk.get());
    driver->Run(0.6f);
  }
  // Returns false for a null button or a tap that did not land, and runs 0.6 s of frames either
  // way. Tests ignore the result where a tap is expected to change nothing, whether it lands or
  // not.
  bool TapButton(engine::Button* b) {
    const bool tapped = b && driver->Tap(&b->gameObject());
    driver->Run(0.6f);
    return tapped;
  }
  // Finds the shop row linked to a weapon id, or null when the shop has no such row.
  ShopItemUI_Weapon* Item(int weaponId) {
    for (auto& item : ShopUI::gInstance()->weaponItems)
      if (item && item->linkWeapon->identifier.weaponId == weaponId) return item.get();
    return nullptr;
  }
};

TEST(ShopScreens, TheMenusShopButtonOpensTheShopWithAnItemPerShopWeapon) {
  ShopScene m;
  ASSERT_NE(ShopUI::gInstance(), nullptr);
  EXPECT_FALSE(ShopUI::gInstance()->IsShow);
  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Left/Shop"));
  m.driver->Run(0.6f);
  EXPECT_TRUE(ShopUI::gInstance()->IsShow);
  size_t shopWeapons = 0;
  // The expected number is counted from the loaded catalogue, each comparison adding 0 or 1, so
  // the test keeps working when shop weapons are added or removed.
  for (CatalogueWeapon* w : GameData::weaponPool()) shopWeapons += w->identifier.Origin == ItemOrigin::Shop;
  EXPECT_EQ(ShopUI::gInstance()->weaponItems.size(), shopWeapons);
  // Id -1 stands for the empty slot, which is not for sale.
  for (auto& item : ShopUI::gInstance()->equipmentItems) EXPECT_NE(item->linkEquipmentProperty->id, -1);
}

TEST(ShopScreens, BuyingAGemWeaponAsksWithTheGemIconAndPaysInGems) {
  ShopScene m;
  ShopUI::gInstance()->SShow();
  // The loop does not stop at a match, so it ends with the last gem weapon in the pool; any of
  // them would serve.
  CatalogueWeapon* gemWeapon = nullptr;
  for (CatalogueWeapon* w : GameData::weaponPool())
    if (w->identifier.Origin == ItemOrigin::Shop &&
        w->identifier.currencyWeapon.type == Currency::CurrencyType::Gem)
      gemWeapon = w;
  ASSERT_NE(gemWeapon, nullptr);
  ShopItemUI_Weapon* item = m.Item(gemWeapon->identifier.weaponId);
  EXPECT_NE(item->lblPrice->text.find(":gem"), std::string::npos);
  // Exactly the price in gems beside a large pile of coins: paying in the wrong currency would
  // show in both balances.
  UserData::SetGem(gemWeapon->identifier.currencyWeapon.value);
  UserData::SetCoin(1000000);
  item->ClickBuy();
  m.driver->Run(0.6f);
  ASSERT_NE(m.Box(), nullptr);
  EXPECT_NE(m.Box()->_config->OkButtonText.find(":gem"), std::string::npos);
  // Confirms the question; the box read next is the one that reports the result.
  m.Ok();
  EXPECT_EQ(m.BoxText(), "Unlocked\n" + gemWeapon->identifier.weaponName);
  EXPECT_TRUE(gemWeapon->identifier.Unlocked());
  EXPECT_EQ(UserData::Gem(), 0);
  EXPECT_EQ(UserData::Coin(), 1000000);
}

TEST(ShopScreens, TheEquippedWeaponIsNotRefundedAndABoxSaysWhy) {
  ShopScene m;
  ShopUI::gInstance()->SShow();
  ShopItemUI_Weapon* item = m.Item(UserData::EquippingWeaponID());
  ASSERT_NE(item, nullptr);
  item->ClickRefund();
  m.driver->Run(0.6f);
  EXPECT_NE(m.BoxText().find("equipped"), std::string::npos);
  EXPECT_FALSE(m.Box()->btnCancel->activeSelf()) << "a refusal, not a question";
  EXPECT_TRUE(item->linkWeapon->identifier.Unlocked());
  EXPECT_EQ(UserData::Coin(), 0);
}

TEST(ShopScreens, AnUpgradeAsksOnceAndItsOkChecksTheTopAgain) {
  ShopScene m;
  CatalogueWeapon& weapon = *GameData::GetWeapon(UserData::EquippingWeaponID());
  const WeaponParameter& damage = *WeaponShop::FindParameter(weapon, Type::Damage);
  // One level below the top, so that a single upgrade is still on offer when the question is
  // asked.
  weapon.identifier.SetLevelParameter(Type::Damage, damage.maxLevel - 2);
  UserData::SetCoin(1000000);
  PanelWeaponUI::gInstance()->Show(weapon);
  m.driver->Run(0.6f);
  WeaponParameterUI* row = nullptr;
  for (auto& r : PanelWeaponUI::gInstance()->_weaponPropertyUis)
    if (r && r->linkParameter && r->linkParameter->type == Type::Damage) row = r.get();
  ASSERT_NE(row, nullptr);

  ASSERT_TRUE(m.TapButton(row->btnUpgrade.get()));
  MessageBoxUI* ask = m.Box();
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(row->asking());
  m.TapButton(row->btnUpgrade.get());
  EXPECT_EQ(MessageBoxManager::gInstance()->OpenBoxes().size(), 1u) << "a second click opens no second box";

  // Meanwhile the level reaches the top another way: the OK must not pass it, nor charge.
  weapon.identifier.SetLevelParameter(Type::Damage, damage.maxLevel - 1);
  m.Ok();
  EXPECT_EQ(weapon.identifier.GetLevelParameter(Type::Damage), damage.maxLevel - 1);
  EXPECT_EQ(UserData::Coin(), 1000000);
  EXPECT_NE(m.BoxText().find("top"), std::string::npos);
  // Closes the refusal box. The row is then refreshed explicitly, because the test changed the
  // level directly and not through the row.
  m.Ok();
  row->Refresh();
  EXPECT_TRUE(row->groupMaxLevel->activeSelf());
  EXPECT_FALSE(row->lblNext->gameObject().activeSelf());
  EXPECT_FALSE(row->arrow->activeSelf());
}

TEST(ShopScreens, TheDailyRewardPaysOnceWhicheverClaimComesFirst) {
  ShopScene m;
  DailyRewardUI* daily = DailyRewardUI::gInstance();
  // The last reward is dated the day before the frozen date, which makes today's reward due.
  DailyReward::SetDailyRewardDay(DateTime(2026, 6, 9));
  int hidden = 0;
  m.driver->Run(1.0f);  // the first ad loads
  // The callback runs when the daily screen is finished with, so the count tells whether the menu
  // was allowed to follow: 1 after the claim is confirmed, 2 after the later call that has nothing
  // to offer.
  daily->CheckDaily([&] { ++hidden; });
  m.driver->Run(0.6f);
  ASSERT_TRUE(daily->IsShow);
  // Read before claiming, so that the doubled payment can be checked against the amount that was
  // offered.
  const int64_t today = daily->todayEarn;
  EXPECT_GT(today, 0);
  ASSERT_TRUE(m.TapButton(daily->btnClaimX2.get()));
  EXPECT_TRUE(engine::Services::Get().ads().card().visible);
  m.TapButton(daily->btnClaim.get());  // refused while the ad plays
  EXPECT_EQ(UserData::Coin(), 0);
  // Long enough for the 4 s ad to end and its reward to arrive.
  m.driver->Run(4.5f);
  EXPECT_EQ(UserData::Coin(), 2 * today);
  EXPECT_EQ(m.BoxText(), DailyReward::RewardMessage(2 * today));
  m.Ok();
  EXPECT_EQ(hidden, 1);
  // The reward has been paid and its screen dismissed, so this late tap must add nothing to the
  // doubled amount.
  m.TapButton(daily->btnClaim.get());
  EXPECT_EQ(UserData::Coin(), 2 * today);

  // The same day again: nothing is offered and the menu follows at once.
  daily->CheckDaily([&] { ++hidden; });
  EXPECT_EQ(hidden, 2);
  EXPECT_FALSE(daily->IsShow);
}

TEST(ShopScreens, TheOnlineBonusButtonCountsDownAndBackKeepsItReady) {
  ShopScene m;
  OnlineBonusUI* bonus = OnlineBonusUI::gInstance();
  engine::GameObject* timer = m.scene.Find("MenuUI")->FindChild("Group/Right/OnlineBonus/Timer");
  ASSERT_NE(timer, nullptr);
  m.driver->Run(1.2f);
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_FALSE(ScreenDirectory::Notification(ScreenDirectory::kOnlineBonus));
  // Running frames does not move the frozen clock, so the wait is skipped here: one second more
  // than five minutes makes the bonus ready. The frames run next give the menu time to show it.
  engine::Services::Get().clock().Advance(std::chrono::minutes(5) + std::chrono::seconds(1));
  m.driver->Run(1.2f);
  EXPECT_FALSE(timer->activeSelf());
  EXPECT_TRUE(ScreenDirectory::Notification(ScreenDirectory::kOnlineBonus));

  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Right/OnlineBonus"));
  m.driver->Run(0.6f);
  ASSERT_TRUE(bonus->IsShow);
  EXPECT_EQ(bonus->lblAmount->text, "+2200 :coin");
  m.TapButton(bonus->btnBack.get());
  EXPECT_FALSE(bonus->IsShow);
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_TRUE(OnlineBonus::IsReady()) << "back leaves the bonus for later";

  bonus->SShow();
  m.driver->Run(0.6f);
  m.TapButton(bonus->btnClaim.get());
  EXPECT_EQ(UserData::Coin(), 2200);
  // The bonus was spent by the first tap, so a second one must leave the balance at 2200.
  m.TapButton(bonus->btnClaim.get());
  EXPECT_EQ(UserData::Coin(), 2200);
  // Claiming starts a new wait: the timer returns and the notification goes away.
  m.driver->Run(1.2f);
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_FALSE(ScreenDirectory::Notification(ScreenDirectory::kOnlineBonus));
}

TEST(ShopScreens, AFreeCoinViewPaysOnceAndCountsDown) {
  ShopScene m;
  ShopUI::gInstance()->ShowShopCoin();
  // Gives the first ad time to load; without one there would be nothing to watch.
  m.driver->Run(1.0f);
  ShopItemUI_Free* coins = nullptr;
  for (auto& i : ShopUI::gInstance()->freeItems)
    if (i->offer().type() == Currency::CurrencyType::Coin) coins = i.get();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->lblLeft->text, "Today left: 5/5");
  ASSERT_TRUE(m.TapButton(coins->btnWatch.get()));
  m.TapButton(coins->btnWatch.get());  // a second tap while the ad plays
  // The ad ends within this time. Both taps together must use up one view, 5/5 to 4/5, and pay the
  // amount once.
  m.driver->Run(4.5f);
  EXPECT_EQ(UserData::Coin(), coins->amount);
  EXPECT_EQ(coins->lblLeft->text, "Today left: 4/5");
  EXPECT_EQ(m.BoxText(), "You got:\n" + std::to_string(coins->amount) + " :coin");
}

}  // namespace
}  // namespace game
