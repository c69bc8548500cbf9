/*
 * Drives the screens around a match in a full match scene: the revival offer, the weapon and
 * outfit choice, the in-game display, the purse and the settings. Taps go through the driver by
 * object path, so buttons and layout are exercised along with the handlers, while exact animation
 * steps are checked by advancing single frames. UserData holds the purse and the equipment that
 * screens and fighter both follow. Time scale and the screen directory are shared state too, which
 * is why the tests set or clear them with care.
 */
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "game/fighter/WeaponManager.h"
#include "game/progression/ShopUI.h"
#include "game/screens/ButtonCoinAndGemUI.h"
#include "game/screens/ChooseEquipmentItemUI.h"
#include "game/screens/ChooseWeaponItemUI.h"
#include "game/screens/ChooseWeaponPregameUI.h"
#include "game/screens/InGameUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"
#include "game/screens/RevivalUI_Rewarded.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/SettingUI.h"
#include "game/screens/TabManagerUI.h"
#include "game/screens/UIChanDeWeapon.h"
#include "game/weapons/Weapon.h"

namespace game::testing {
namespace {

using engine::Time;

// Records every answer in order, so that a second answer to the same offer shows up as a longer
// list. The callback points back at this object, which must therefore outlive the offer's use of
// it.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> Callback() {
    return [this](bool b) { got.push_back(b); };
  }
};

TEST(RevivalOffer, CountsDownFiveSecondsOfRealTimeThenClosesWithoutRevival) {
  MatchScene m;
  // At a tenth of normal speed a countdown on game time would need 50 s, so finishing within the
  // loop below proves that it runs on real time.
  Time::SetTimeScale(0.1f);
  RevivalUI_Rewarded* offer = RevivalUI_Rewarded::gInstance();
  Answers answers;
  offer->Show(answers.Callback());
  std::vector<std::string> shown;
  // Starts above a full ring so that the first comparison passes whatever the ring shows. After
  // that the fill may stay or shrink but not grow.
  float lastFill = 2.0f;
  bool ringEmpties = true;
  // Five seconds at 60 frames, plus ten frames for the closing.
  for (int frame = 0; frame < 5 * 60 + 10; ++frame) {
    const std::string& text = offer->lblCount->text;
    // Keeps a text only when it differs from the last one, which reduces some 300 frames to the
    // sequence the player reads. A "0" before the closing would make the list too long.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    ringEmpties = ringEmpties && offer->sprFill->fillAmount <= lastFill;
    lastFill = offer->sprFill->fillAmount;
    m.Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_TRUE(ringEmpties);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_FALSE(offer->IsShow);
}

TEST(RevivalOffer, AWatchedVideoRevivesAndNoThanksDeclinesOnce) {
  MatchScene m;
  m.driver->Run(1.5f);  // the first ad loads
  RevivalUI_Rewarded* offer = RevivalUI_Rewarded::gInstance();
  Answers watched;
  offer->Show(watched.Callback());
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo"));
  EXPECT_TRUE(engine::Services::Get().ads().card().visible);
  m.driver->Run(4.2f);
  EXPECT_EQ(watched.got, std::vector<bool>{true});
  auto names = engine::Services::Get().analytics().RecentNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Rewarded_Revival"), names.end());
  m.driver->Run(1.0f);
  EXPECT_EQ(watched.got.size(), 1u) << "the countdown does not answer again";

  Answers declined;
  offer->Show(declined.Callback());
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("RevivalUI_Rewarded", "Group/Content/NoThanks"));
  // Together with the 0.6 s before the tap this runs past the whole five seconds, so a countdown
  // still alive after the refusal would add a second answer.
  m.driver->Run(5.0f);
  EXPECT_EQ(declined.got, std::vector<bool>{false});
}

TEST(WeaponChoice, ChoosingMarksOnlyThatCardStoresItAndArmsTheWaitingFighter) {
  MatchScene m;
  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Content/Play"));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::ChooseWeapon, 8));
  m.driver->Run(0.6f);
  ChooseWeaponPregameUI* choice = ChooseWeaponPregameUI::gInstance();
  ASSERT_GE(choice->_chooseWeaponItemUis.size(), 2u) << "the starter weapons are owned";
  // Returns the weapon IDs of all lit cards, so a mark left behind on the old card makes the list
  // longer than one.
  auto lit = [&] {
    std::vector<int> ids;
    for (auto& item : choice->_chooseWeaponItemUis)
      if (item->chanDe->lights[0]->activeSelf()) ids.push_back(item->weaponId());
    return ids;
  };
  EXPECT_EQ(lit(), std::vector<int>{UserData::EquippingWeaponID()});

  // Ends up as the last card that is not equipped. Any other card would do, and the check for two
  // owned weapons above makes sure there is one.
  ChooseWeaponItemUI* other = nullptr;
  for (auto& item : choice->_chooseWeaponItemUis)
    if (item->weaponId() != UserData::EquippingWeaponID()) other = item.get();
  ASSERT_TRUE(other);
  ASSERT_TRUE(m.driver->Tap(other->gameObject().FindChild("Hit")));
  EXPECT_EQ(UserData::EquippingWeaponID(), other->weaponId());
  EXPECT_EQ(lit(), std::vector<int>{other->weaponId()});
  SpiderController* player = m.game().player.get();
  // Always the real weapon of the catalogue, whatever its kind.
  auto* held = dynamic_cast<Weapon*>(player->weaponManager->GetEquippedWeapon());
  ASSERT_TRUE(held) << "the fighter holds something that is not a weapon";
  EXPECT_EQ(held->Identifier.weaponId, other->weaponId());

  // The VIP hat is expected on the last card. Its ID is checked before the tap, so a change in the
  // order of the cards fails here and not in the checks on the worn hat.
  ChooseEquipmentItemUI* vipHat = choice->_chooseHatUis.back().get();
  ASSERT_EQ(vipHat->id(), GameData::outfitData().idVIP);
  ASSERT_TRUE(m.driver->Tap(vipHat->gameObject().FindChild("Back")));
  EXPECT_EQ(UserData::EquippingHatID(), GameData::outfitData().idVIP);
  EXPECT_TRUE(vipHat->choosing->activeSelf());
  EXPECT_FALSE(choice->_chooseHatUis.front()->choosing->activeSelf());
  ASSERT_TRUE(player->equipingHat);
  EXPECT_EQ(player->equipingHat->id, GameData::outfitData().idVIP);
}

TEST(InGameDisplay, ProgressBarGlidesAndAnInstantZeroDoesNotAnimateBack) {
  MatchScene m;
  FillTargetUI* bar = InGameUI::gInstance()->progressBar.get();
  InGameUI::gInstance()->SShow();
  bar->SetTarget(0.8f, false);
  m.Frames(1);
  // From 0 towards 0.8 the first step is 0.05 x 0.8 = 0.04. Each later step covers 5 % of what
  // remains, so after 200 more frames the gap is far below the 0.001 allowed.
  EXPECT_NEAR(bar->_current, 0.04f, 1e-4f) << "5 % of the way each frame";
  m.Frames(200);
  EXPECT_NEAR(bar->_sprite->fillAmount, 0.8f, 1e-3f);
  // The instant change has to reset the gliding value along with the sprite; otherwise the next
  // frames would draw the bar near 0.8 again. The three frames after it look for that.
  bar->SetTarget(0.0f, true);
  EXPECT_FLOAT_EQ(bar->_sprite->fillAmount, 0.0f);
  m.Frames(3);
  EXPECT_FLOAT_EQ(bar->_sprite->fillAmount, 0.0f);
}

TEST(InGameDisplay, EachCountdownNumberReadsForItsHalfSecondAndFightLeavesAfterAHold) {
  MatchScene m;
  InGameUI* hud = InGameUI::gInstance();
  hud->SShow();
  auto scale = [&] { return hud->txtShowTme->transform().localScale().x; };
  // Each number gets 30 frames, half a second: 2 while it grows, 10 more to reach full size, and
  // 18 in which it must stay readable.
  for (const char* n : {"3", "2", "1"}) {
    hud->ShowTime(n, 0.25f);
    m.Frames(2);
    EXPECT_LT(scale(), 1.0f) << n << ": growing";
    m.Frames(10);
    // From about 0.2 s until the next number at 0.5 s it stands at full size.
    for (int f = 12; f < 30; ++f) {
      EXPECT_GE(scale(), 0.95f) << n << " at frame " << f;
      EXPECT_EQ(hud->txtShowTme->text, n);
      m.Frames(1);
    }
  }
  hud->ShowTime("Fight!", 0.5f);
  // The text must still stand after 50 frames and be gone after 70, so its time and the hold
  // together end between about 0.83 s and 1.17 s.
  m.Frames(50);
  EXPECT_EQ(hud->txtShowTme->text, "Fight!");
  m.Frames(20);
  EXPECT_EQ(hud->txtShowTme->text, "") << "gone after its time and the hold";
}

TEST(Purse, CountersApproachByAFifthAndSnapWhenClose) {
  MatchScene m;
  ButtonCoinAndGemUI* purse = ButtonCoinAndGemUI::gInstance();
  UserData::SetCoin(1000);
  // Puts the counter on 1000 at once, so the climb to 1500 starts from a known value. The first
  // frame then adds a fifth of 500 and gives 1100, the next a fifth of 400.
  purse->SetCoin(true);
  UserData::SetCoin(1500);
  UserData::SetGem(20);
  m.Frames(1);
  EXPECT_DOUBLE_EQ(purse->currentCoin, 1100.0);
  double last = purse->currentCoin;
  int frames = 1;
  // The limit of 100 frames keeps a counter that does not settle from hanging the test; the check
  // after the loop then fails instead.
  while (purse->currentCoin != 1500.0 && frames < 100) {
    m.Frames(1);
    ++frames;
    // Here last is still the value before the frame, so the distance left at that moment decides
    // which step is due: a fifth of it from 10 upwards, the exact balance below that.
    if (1500.0 - last >= 10.0)
      EXPECT_NEAR(purse->currentCoin - last, 0.2 * (1500.0 - last), 1e-6);
    else
      EXPECT_DOUBLE_EQ(purse->currentCoin, 1500.0) << "snaps once within 10";
    last = purse->currentCoin;
  }
  EXPECT_DOUBLE_EQ(purse->currentCoin, 1500.0);
  EXPECT_EQ(purse->lblCoin->text, "1500 :coin");
  EXPECT_DOUBLE_EQ(purse->currentGem, 20.0) << "the gem counter snapped within 5";
}

TEST(Purse, LargeBalancesShowExactlyAndTheCountSettles) {
  MatchScene m;
  ButtonCoinAndGemUI* purse = ButtonCoinAndGemUI::gInstance();
  // Past 2^24 a float cannot hold every whole number; past about 1.3e8 its count never settled.
  const int64_t balance = 987654321987LL;
  UserData::SetCoin(balance - 123457);
  purse->SetCoin(true);
  m.Frames(1);
  EXPECT_EQ(purse->lblCoin->text, std::to_string(balance - 123457) + " :coin");
  UserData::SetCoin(balance);
  // The gap of 123457 shrinks by a fifth each frame and falls below the snapping distance of 10
  // after about 43 frames, so 120 are ample.
  m.Frames(120);
  EXPECT_EQ(purse->lblCoin->text, std::to_string(balance) + " :coin");
}

TEST(Purse, AFailedPriceCheckFlicksTheAmountAndAClickAsksForTheShop) {
  MatchScene m;
  ButtonCoinAndGemUI* purse = ButtonCoinAndGemUI::gInstance();
  UserData::SetCoin(10);
  m.Frames(1);
  // The price check itself triggers the flick: 500 is more than the 10 coins held, and nothing is
  // called on the purse screen.
  EXPECT_FALSE(UserData::CheckCoin(500));
  m.Frames(3);
  ASSERT_TRUE(purse->flickCoin);
  EXPECT_TRUE(purse->flickCoin->enabled()) << "the coin amount flicks";
  EXPECT_GT(purse->lblCoin->color.r - purse->lblCoin->color.g, 0.2f) << "it flicks red";
  m.Frames(60);
  EXPECT_FALSE(UserData::CheckGem(500));
  m.Frames(3);
  EXPECT_TRUE(purse->flickGem->enabled());

  // The coin amount opens the shop on its coin page; without a shop a box says it is coming.
  ASSERT_TRUE(m.driver->Tap("ButtonCoinAndGemUI", "Group/Plate/Anchor/Coin"));
  ASSERT_NE(ShopUI::gInstance(), nullptr);
  EXPECT_TRUE(ShopUI::gInstance()->IsShow);
  EXPECT_EQ(ShopUI::gInstance()->tabManager->selectedIndex(), ShopUI::Coins);
  ShopUI::gInstance()->HHide();
  // Clears the registered screens, so the same tap that opened the shop above now finds none and
  // has to bring up the message box.
  ScreenDirectory::Clear();
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("ButtonCoinAndGemUI", "Group/Plate/Anchor/Coin"));
  ASSERT_NE(MessageBoxManager::gInstance()->TopBox(), nullptr);
  EXPECT_NE(MessageBoxManager::gInstance()->TopBox()->lblTextField->text.find("Coming soon"),
            std::string::npos);
  int opened = 0;
  ScreenDirectory::Register(ScreenDirectory::kShopGem, purse, [&] { opened++; });
  m.driver->Run(0.6f);
  MessageBoxManager::gInstance()->TopBox()->ClickOk();
  m.driver->Run(0.6f);
  purse->ClickGem();
  EXPECT_EQ(opened, 1);
  // The registered action refers to the local counter, so it must be removed before the test ends.
  ScreenDirectory::Clear();
}

TEST(Settings, OpenedFromTheMatchPausesUntilClosed) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  ASSERT_TRUE(m.driver->Tap("InGameUI", "Group/Setting"));
  EXPECT_TRUE(SettingUI::gInstance()->IsShow);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // With the time scale at 0 the driver still runs frames, but game time must stand still for the
  // whole second.
  float gameTime = Time::time();
  m.driver->Run(1.0f);
  EXPECT_FLOAT_EQ(Time::time(), gameTime);
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/Close"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.016666668f);
}

}  // namespace
}  // namespace game::testing
