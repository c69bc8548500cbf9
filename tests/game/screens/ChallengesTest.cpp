/*
 * Checks what a finished level pays and shows on its end screen, first over hand-made challenges
 * and then through a whole level played from the menu. Most tests go through EndScreen, which
 * installs a fixed challenge list, empties the purse and shows the screen; the driver then runs
 * the scene until the rows have counted into UserData's purse. The purse and the challenge
 * provider are reached through static calls, so they must be set before the screen is shown. The
 * last tests fight a real match and compare the end screen with what the controller recorded and
 * the challenges reached.
 */
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "game/common/IngameChallenge.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/IngameChallengerItemUI.h"
#include "game/screens/IngameChallengerUI.h"

namespace game::testing {
namespace {

// The type doubles as the description, and the amount is fixed at 1 so that progress agrees with
// the flag: a done challenge stands at 1 of 1, an open one at 0 of 1.
IngameChallenge Challenge(const char* type, int64_t reward, bool done) {
  IngameChallenge c;
  c.type = type;
  c.description = type;
  c.amount = 1;
  c.progress = done ? 1 : 0;
  c.reward = reward;
  c.done = done;
  return c;
}

// The end screen of a won level over the given challenges (the match controller's own provider
// is replaced for the test).
struct EndScreen {
  // Built before the constructor's body runs, so the provider set there comes after the match
  // controller's own and stays in force.
  MatchScene m;
  EndgameUI* end = nullptr;
  explicit EndScreen(std::vector<IngameChallenge> challenges) {
    // The list is captured by value because the provider is asked again long after the
    // constructor's argument is gone.
    IngameChallenges::SetProvider([challenges] { return challenges; });
    m.driver->Run(1.5f);  // the first ad loads
    // Emptied just before the screen shows, so that whatever the purse holds later is what this
    // screen paid.
    UserData::SetCoin(0);
    end = EndgameUI::gInstance();
    end->SShow(true);
  }
  // Rows whose object is inactive are skipped, so the length of the result also tells how many
  // rows are on show.
  std::vector<std::string> coinLabels() const {
    std::vector<std::string> v;
    for (auto& row : end->_ingameChallengerItemUis)
      if (row->gameObject().activeSelf()) v.push_back(row->lblCoinEarn->text);
    return v;
  }
};

TEST(EndScreen, DoneChallengesPayThreeTimesTheirRewardAndTheVideoOffersFiveTimesTheTotal) {
  EndScreen s({Challenge("Kill", 100, true), Challenge("Victory", 50, true), Challenge("Move", 70, false)});
  // Each done row pays three times its reward, 3 x 100 = 300 and 3 x 50 = 150, and the open one
  // pays 0, which makes the total 450. The video offer further down is five times that total,
  // 2250.
  EXPECT_EQ(s.end->payouts, (std::vector<int64_t>{300, 150, 0}));
  EXPECT_DOUBLE_EQ(s.end->totalCoin, 450.0);
  EXPECT_FLOAT_EQ(s.end->_ingameChallengerItemUis[2]->parent->alpha(), 0.5f)
      << "a challenge that does not pay is dimmed";
  EXPECT_FLOAT_EQ(s.end->_ingameChallengerItemUis[0]->parent->alpha(), 1.0f);
  s.m.driver->Run(0.2f);
  EXPECT_LT(UserData::Coin(), 300) << "the first row is still counting";
  // The purse and the labels are final only once the counting is over, so a timeout has to stop
  // the test here instead of failing every check below.
  ASSERT_TRUE(s.m.driver->WaitUntil([&] { return s.end->coinsCounted(); }, 3.0f));
  EXPECT_EQ(UserData::Coin(), 450) << "every row is paid into the purse as it finishes";
  EXPECT_EQ(s.coinLabels(), (std::vector<std::string>{"+300 :coin", "+150 :coin", "+0 :coin"}));
  EXPECT_EQ(s.end->lblCoinEarnWatchVideo->text, "+2250 :coin");
  EXPECT_FALSE(s.end->buttonsShown()) << "the buttons wait 2 s behind the offer";
  // Waits up to 2.5 s for a delay of 2 s, which leaves half a second of margin.
  EXPECT_TRUE(s.m.driver->WaitUntil([&] { return s.end->buttonsShown(); }, 2.5f));
  EXPECT_LT(s.end->btnShare->transform().localPosition().x, -100.0f) << "beside the offer, left of it";
}

TEST(EndScreen, WithNothingDoneThereIsNoOfferAndTheButtonsComeAfterHalfASecond) {
  EndScreen s({Challenge("Kill", 100, false), Challenge("Victory", 50, false)});
  EXPECT_DOUBLE_EQ(s.end->totalCoin, 0.0);
  // The two runs bracket the half second: after 0.35 s the buttons must still be away, and after
  // 0.75 s in all they must be there.
  s.m.driver->Run(0.35f);
  EXPECT_FALSE(s.end->buttonsShown());
  s.m.driver->Run(0.4f);
  EXPECT_TRUE(s.end->buttonsShown());
  EXPECT_FLOAT_EQ(s.end->buttonWatchVideo->transform().localScale().x, 0.0f) << "no watch-video offer";
  EXPECT_FLOAT_EQ(s.end->btnShare->transform().localPosition().x, 0.0f) << "alone, the share button is centred";
  EXPECT_EQ(UserData::Coin(), 0);
}

TEST(EndScreen, TheFiveFoldVideoPaysOnceAndCannotBeAskedTwiceWhilePending) {
  EndScreen s({Challenge("Kill", 100, true)});
  ASSERT_TRUE(s.m.driver->WaitUntil([&] { return s.end->coinsCounted(); }, 3.0f));
  s.m.driver->Run(0.4f);
  // Taken before the ad plays, so that a higher count afterwards proves the next ad was requested.
  const int loadsBefore = engine::Services::Get().ads().loadRequests();
  ASSERT_TRUE(s.m.driver->Tap("EndgameUI", "Group/Content/WatchVideo"));
  EXPECT_TRUE(s.end->videoOffer().pending());
  EXPECT_FALSE(s.end->btnWatchVideo->isEnabled()) << "the button is off while the ad plays";
  // Calling the handler directly goes past the disabled button, so the pending offer itself has to
  // refuse these two clicks.
  s.end->ClickWatchVideo();
  s.end->ClickWatchVideo();
  s.m.driver->Run(4.5f);  // the ad plays and pays
  // The row paid 3 x 100 = 300 and the video five times that, 1500. Had one of the extra clicks
  // counted as well, the purse would hold 3300.
  EXPECT_EQ(UserData::Coin(), 300 + 1500);
  EXPECT_TRUE(s.end->videoOffer().taken());
  s.m.driver->Run(1.5f);  // the next ad has loaded
  EXPECT_GT(engine::Services::Get().ads().loadRequests(), loadsBefore);
  // Clicked again only after another ad has had time to load, so the refusal comes from the offer
  // being taken and not from the lack of an ad.
  s.end->ClickWatchVideo();
  s.m.driver->Run(4.5f);
  EXPECT_EQ(UserData::Coin(), 300 + 1500) << "one payout per offer";
  auto names = engine::Services::Get().analytics().RecentNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Rewarded_EndGameX5Coin"), 1);
}

TEST(EndScreen, AnAdClosedEarlyPaysNothingAndTheOfferStands) {
  EndScreen s({Challenge("Kill", 100, true)});
  ASSERT_TRUE(s.m.driver->WaitUntil([&] { return s.end->coinsCounted(); }, 3.0f));
  // The script makes the next ad close after 1 s, and the 1.5 s run below goes past that moment.
  // The purse must keep just the row's 300, and the button must come back on for another try.
  engine::Services::Get().ads().script().closeNextEarlyAfter = 1.0f;
  s.end->ClickWatchVideo();
  s.m.driver->Run(1.5f);
  EXPECT_EQ(UserData::Coin(), 300);
  EXPECT_TRUE(s.end->videoOffer().available());
  EXPECT_TRUE(s.end->btnWatchVideo->isEnabled());
}

TEST(EndScreen, ShowsTheLevelsKillsDamageAndTime) {
  // Seconds are cut, not rounded, and padded to two digits: 65.7 s is one minute and 5.7 s, which
  // reads 1:05.
  EXPECT_EQ(EndgameUI::FormatTime(65.7f), "1:05");
  EXPECT_EQ(EndgameUI::FormatTime(0), "0:00");
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  // A fractional damage value shows how the label treats fractions: it is compared with the number
  // cast to int, so 123.6 would read 123 and not 124.
  g.player->stat->damage = 123.6f;
  m.driver->Run(2.5f);
  MatchDriver::Kill(m.Enemy(60), g.player.get());
  MatchDriver::Kill(m.Enemy(-60), g.player.get());
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  EXPECT_EQ(g.lastLevel.kills, 2);
  // The accepted range of 2.2 to 2.8 s lies wholly within the third second, so the label check for
  // 0:02 below holds for every time that passes here.
  EXPECT_NEAR(g.lastLevel.seconds, 2.5f, 0.3f);
  EXPECT_GE(g.lastLevel.damage, 123.6f);
  const std::string& stats = EndgameUI::gInstance()->lblStats->text;
  EXPECT_NE(stats.find("Kills [FFD040]2"), std::string::npos) << stats;
  EXPECT_NE(stats.find("Damage [FFD040]" + std::to_string(static_cast<int>(g.lastLevel.damage))),
            std::string::npos)
      << stats;
  EXPECT_NE(stats.find("Time [FFD040]0:02"), std::string::npos) << stats;
}

TEST(Challenges, ALevelShowsThreeOnTheHudWithLiveProgressAndPaysTheDoneOnes) {
  MatchScene m;
  UserData::SetCoin(0);
  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Content/Play"));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Overview, 2));
  IngameChallengerUI* ui = IngameChallengerUI::gInstance();
  EXPECT_TRUE(ui->IsShow && ui->cardShown()) << "the card shows over the overview";
  // A copy of the challenges as they were dealt. It keeps the amounts and descriptions for later
  // comparison but does not follow the fight, which is why the list is read again at the end.
  const std::vector<IngameChallenge> dealt = IngameChallenges::Current();
  ASSERT_GE(dealt.size(), 3u);
  // Looks among the first three entries only, since the HUD has three rows. If none is a kill
  // challenge the index stops at 3, and the assertion below ends the test before it is used on the
  // rows.
  size_t kill = 0;
  while (kill < 3 && dealt[kill].type != "Kill") ++kill;
  ASSERT_LT(kill, 3u) << "the content deals a kill challenge among the three shown";
  EXPECT_EQ(ui->_ingameChallengerItemUis[kill]->lblMissionDescription->text, dealt[kill].description);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ui->_ingameChallengerItemUis[i]->gameObject().activeSelf());
  m.driver->Run(1.2f);  // the short loading screen has gone
  ASSERT_TRUE(m.driver->Tap("IngameChallengerUI", "Group/Content/Go"));
  EXPECT_FALSE(ui->cardShown()) << "GO turns the card into the HUD list";
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::ChooseWeapon, 8));
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("ChooseWeaponPregameUI", "Group/Content/Fight"));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Fight, 5));
  EXPECT_TRUE(ui->tracker->activeInHierarchy());
  const std::string amount = std::to_string(dealt[kill].amount);
  EXPECT_EQ(ui->trackerItems[kill]->lblProgress->text, "0/" + amount);

  GameController& g = m.game();
  MatchDriver::Kill(m.Enemy(60), g.player.get());
  m.driver->Run(0.5f);
  EXPECT_EQ(ui->trackerItems[kill]->lblProgress->text, "1/" + amount) << "the HUD follows the fight";
  MatchDriver::Kill(m.Enemy(-60), g.player.get());
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  EXPECT_FALSE(ui->IsShow) << "the HUD list leaves with the level";
  EndgameUI* end = EndgameUI::gInstance();
  ASSERT_TRUE(m.driver->WaitUntil([&] { return end->coinsCounted(); }, 3.0f));
  const std::vector<IngameChallenge> after = IngameChallenges::Current();
  // The sum follows the done flags instead of assuming the kill challenge alone, because the fight
  // may also finish others among the three. Each done one adds three times its reward.
  int64_t expected = 0;
  for (size_t i = 0; i < 3; ++i)
    if (after[i].done) expected += 3 * after[i].reward;
  EXPECT_TRUE(after[kill].done) << "two kills";
  EXPECT_EQ(UserData::Coin(), expected);
  // Without this the comparison above would also pass with nothing done and nothing paid.
  EXPECT_GT(expected, 0);
}

}  // namespace
}  // namespace game::testing
