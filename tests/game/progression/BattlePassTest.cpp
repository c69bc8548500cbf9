/*
 * Checks the battle pass from its calendar to its payouts, mostly on a small season built in code.
 * The date picks the season and the open weeks, missions collect progress and pay points, points
 * raise the level, and a level opens its free rewards, or its paid ones too after the gem upgrade.
 * The loaded season is static in BattlePassManager, while points, coins and gems are read through
 * UserData. Set the day before loading, since the stored keys and the open missions follow from
 * the date at that moment.
 */
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ProfileStorage.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace game {
namespace {

using engine::Json;
using testing::ContentFixture;
using testing::ProgressionTest;
using Result = BattlePassManager::CollectResult;
using RewardType = BattlePassReward::RewardType;

Json PassMission(const std::string& type, int amount, int points) {
  return {{"type", type}, {"Amount", amount}, {"PointEarn", points}};
}

// The different amounts let a coin total tell which levels paid: levels 0 to 3 give 1 + 2 + 3 + 4
// = 10.
Json Coins(int value) {
  return {{"type", "Currency"}, {"currencyReward", {{"type", "Coin"}, {"value", value}}}};
}

// Two free and one paid mission a week; level L pays L+1 coins free, 100 gems and weapon 20 paid.
Json SeasonFile(int levels = BattlePassData::kLevels) {
  Json file = Json::object();
  for (int w = 0; w < 4; ++w) {
    file["missionsFreeWeek" + std::to_string(w)] =
        Json::array({PassMission("Kill", 10, 40), PassMission("CompleteLevel", 2, 50)});
    // Json::array makes it plain that a list is meant, even with a single mission in it.
    file["missionsPaidWeek" + std::to_string(w)] = Json::array({PassMission("WinLevel", 1, 100)});
  }
  Json rewards = Json::array();
  // The position in the array is the level, counted from 0. A count other than the default makes a
  // file that the loader must refuse.
  for (int l = 0; l < levels; ++l)
    rewards.push_back(
        {{"rewardsFree", Coins(l + 1)},
         {"rewardsPaid1", {{"type", "Currency"}, {"currencyReward", {{"type", "Gem"}, {"value", 100}}}}},
         {"rewardsPaid2", {{"type", "Weapon"}, {"weaponID", 20}}}});
  file["battlePassRewardsLevels"] = rewards;
  return file;
}

class BattlePassTest : public ProgressionTest {
 protected:
  void LoadSeason() {
    // The JSON is already in memory; the name is there for error messages to quote.
    BattlePassManager::LoadData(BattlePassData::FromJson(SeasonFile(), "battlepass.json"));
  }
  // The season loaded last. Fetch missions and levels after LoadSeason, not before it.
  static BattlePassData& Pass() { return BattlePassManager::battlePassData(); }
  static BattlePassRewardLevel& Level(int l) { return Pass().battlePassRewardsLevels[l]; }
};

TEST_F(BattlePassTest, SeasonsCountCalendarMonthsFromFebruary2022AndKeyTheirStoredState) {
  EXPECT_EQ(BattlePassData::SeasonOf(DateTime(2022, 2, 14)), 1);
  // January 2023 is 11 months after February 2022, which is season 1, so it is season 12. By the
  // same count June 2022 is season 5.
  EXPECT_EQ(BattlePassData::SeasonOf(DateTime(2023, 1, 31)), 12);
  SetDay(2022, 6, 20);
  LoadSeason();
  EXPECT_EQ(BattlePassData::battlePassSeason(), 5);
  EXPECT_EQ(Pass().missionsFreeWeek[2][0]->PrevKey() + "_Progress",
            "BattlePass_Season5_Week2_OrderInWeek0_Progress");
  // The two free missions of the week take orders 0 and 1.
  EXPECT_EQ(Pass().missionsPaidWeek[1][0]->orderInWeek, 2) << "paid missions follow the free ones";
  EXPECT_TRUE(Pass().missionsPaidWeek[1][0]->IsPaidMission);
  EXPECT_EQ(Level(7).rewardsPaid2->PrevKey() + "_IsTook", "BattlePass_Season5_Reward_Level7_Order2_IsTook");
  EXPECT_EQ(Level(7).rewardsPaid1->Origin, BattlePassReward::RewardOrigin::Paid);
  EXPECT_EQ(Level(7).rewardsFree->level, 7);
  SetDay(2024, 3, 9);
  // Week w runs from day 1 + 7w to day 7 + 7w, so week 3 is 22 to 28. The span follows the current
  // date without a new load.
  EXPECT_EQ(BattlePassManager::GetTimeSpanOfWeek(0), "1/3 - 7/3");
  EXPECT_EQ(BattlePassManager::GetTimeSpanOfWeek(3), "22/3 - 28/3");
}

TEST_F(BattlePassTest, WeeksOpenOnTheirDayAndThePassClosesAfterThe28th) {
  struct Case {
    int day, week;
    size_t open;
    bool available;
  };
  // The week is (day - 1) / 7 rounded down: day 7 gives 0, day 8 gives 1, day 29 gives 4. Each
  // opened week adds three missions, up to 12. Week 4 has none of its own and marks the closed
  // pass.
  const Case cases[] = {{1, 0, 3, true},   {7, 0, 3, true},   {8, 1, 6, true},    {15, 2, 9, true},
                        {22, 3, 12, true}, {28, 3, 12, true}, {29, 4, 12, false}, {31, 4, 12, false}};
  for (const Case& c : cases) {
    SetDay(2024, 1, c.day);
    LoadSeason();
    EXPECT_EQ(Pass().currentWeek, c.week) << "day " << c.day;
    EXPECT_EQ(Pass().availableMissionList.size(), c.open) << "day " << c.day;
    EXPECT_EQ(BattlePassManager::IsAvailable(), c.available) << "day " << c.day;
  }
  SetDay(2024, 1, 8);
  LoadSeason();
  // Day 8 opens the week with index 1, so its kill mission counts the 3 while the one in week 2
  // stays at 0.
  BattlePassManager::AddMissionProgress(BattlePassMissionType::Kill, 3);
  EXPECT_EQ(Pass().missionsFreeWeek[1][0]->Progress(), 3);
  EXPECT_EQ(Pass().missionsFreeWeek[2][0]->Progress(), 0) << "week 2 is still locked";
}

TEST_F(BattlePassTest, AMissionStopsAtItsAmountAndPaysItsPointsOnce) {
  LoadSeason();
  BattlePassMission& kill = *Pass().missionsFreeWeek[0][0];
  BattlePassManager::AddMissionProgress(BattlePassMissionType::Kill, 7);
  // 7 + 7 would be 14; progress stops at the mission's amount of 10. Setting 25 directly is cut in
  // the same way.
  BattlePassManager::AddMissionProgress(BattlePassMissionType::Kill, 7);
  EXPECT_EQ(kill.Progress(), 10);
  BattlePassManager::SetMissionProgress(BattlePassMissionType::Kill, 25);
  EXPECT_EQ(kill.Progress(), 10);
  bool takenWhenPaid = false;
  // Reads the taken mark at the moment the points change. Were the points paid first, a listener
  // could still see the mission as open to collect.
  auto sub = UserData::OnBattlePassPointChange.Subscribe([&] { takenWhenPaid = kill.IsTook(); });
  EXPECT_EQ(BattlePassManager::CollectMission(kill), Result::Taken);
  EXPECT_TRUE(takenWhenPaid) << "marked taken before the points arrive";
  EXPECT_FALSE(kill.TakeReward()) << "a second take is refused inside the mission";
  EXPECT_EQ(BattlePassManager::CollectMission(kill), Result::Refused);
  // One payment of 40, although taking was tried three times.
  EXPECT_EQ(UserData::BattlePassPoint(), 40);
  EXPECT_FALSE(Pass().missionsFreeWeek[0][1]->TakeReward()) << "an unfinished mission pays nothing";
}

TEST_F(BattlePassTest, PaidItemsNeedThisMonthsUpgrade) {
  LoadSeason();
  // A level takes 100 points, so 350 gives level 3 with 50 left over.
  UserData::SetBattlePassPoint(350);
  BattlePassMission& paid = *Pass().missionsPaidWeek[0][0];
  BattlePassManager::AddMissionProgress(BattlePassMissionType::WinLevel, 1);
  EXPECT_EQ(BattlePassManager::CollectMission(paid), Result::NeedsUpgrade);
  EXPECT_EQ(BattlePassManager::CollectReward(*Level(1).rewardsPaid1), Result::NeedsUpgrade);
  EXPECT_FALSE(Level(1).rewardsPaid1->TakeReward()) << "locked inside the reward as well";
  EXPECT_EQ(BattlePassManager::CollectReward(*Level(4).rewardsFree), Result::Refused) << "level 3 < 4";

  BattlePassManager::TakeAllReward();
  for (int l = 0; l < 30; ++l) {
    EXPECT_EQ(Level(l).rewardsFree->IsTook(), l <= 3) << "level " << l;
    EXPECT_FALSE(Level(l).rewardsPaid1->IsTook()) << "level " << l;
  }
  EXPECT_EQ(UserData::Coin(), 1 + 2 + 3 + 4);
  EXPECT_EQ(UserData::Gem(), 0);

  UserData::SetGem(600);
  ASSERT_TRUE(BattlePassManager::TryUpgradeWithGems());
  // Collected before the rewards: its 100 points raise 350 to 450, which opens level 4 for the
  // call below.
  EXPECT_EQ(BattlePassManager::CollectMission(paid), Result::Taken);
  BattlePassManager::TakeAllReward();
  EXPECT_EQ(UserData::BattlePassLevel(), 4) << "the paid mission's points";
  // The upgrade used up all 600 gems, so these come from the paid rewards of levels 0 to 4. Levels
  // 0 to 3 were taken on the free side earlier and still owed their paid side.
  EXPECT_EQ(UserData::Gem(), 5 * 100);
  EXPECT_EQ(UserData::Coin(), 15) << "levels 0 to 3 are not paid twice; level 4 is new";
  EXPECT_TRUE(Level(3).rewardsPaid2->IsTook());
}

TEST_F(BattlePassTest, TheUpgradeCosts600GemsAndLastsUntilTheMonthEnds) {
  SetDay(2024, 5, 3);
  LoadSeason();
  int flicks = 0, upgrades = 0;
  auto a = UserData::OnFlickGem.Subscribe([&] { ++flicks; });
  auto b = BattlePassManager::OnUpgradePass.Subscribe([&] { ++upgrades; });
  // One gem short: the refusal raises the gem flick once and takes nothing.
  UserData::SetGem(599);
  EXPECT_FALSE(BattlePassManager::TryUpgradeWithGems());
  EXPECT_EQ(flicks, 1);
  EXPECT_EQ(UserData::Gem(), 599);
  EXPECT_FALSE(BattlePassManager::IsUpgradePass());
  UserData::SetGem(650);
  EXPECT_TRUE(BattlePassManager::TryUpgradeWithGems());
  EXPECT_EQ(UserData::Gem(), 50);
  EXPECT_EQ(upgrades, 1);
  EXPECT_FALSE(BattlePassManager::TryUpgradeWithGems()) << "upgraded already";
  EXPECT_EQ(UserData::Gem(), 50);
  SetDay(2024, 5, 31);
  EXPECT_TRUE(BattlePassManager::IsUpgradePass());
  // The day changes without a new load, so the upgrade is checked against the current date and not
  // against the loaded season.
  SetDay(2024, 6, 1);
  EXPECT_FALSE(BattlePassManager::IsUpgradePass()) << "the upgrade lapses with the month";
  SetDay(2024, 6, 29);
  // Enough gems for the price, so the refusal can come only from the closed days after the 28th.
  UserData::SetGem(600);
  EXPECT_FALSE(BattlePassManager::TryUpgradeWithGems()) << "no upgrade while the pass is closed";
  EXPECT_EQ(UserData::Gem(), 600);
}

TEST_F(BattlePassTest, ANewMonthStartsCleanButKeepsThePoints) {
  SetDay(2024, 1, 20);
  LoadSeason();
  BattlePassManager::AddMissionProgress(BattlePassMissionType::Kill, 10);
  ASSERT_EQ(BattlePassManager::CollectMission(*Pass().missionsFreeWeek[0][0]), Result::Taken);
  // Replaces the 40 points from the mission; 240 gives level 2, so the free rewards of levels 0 to
  // 2 are taken below.
  UserData::SetBattlePassPoint(240);
  BattlePassManager::TakeAllReward();
  ASSERT_TRUE(Level(2).rewardsFree->IsTook());

  SetDay(2024, 2, 1);
  // The stored keys carry the season number, so the new month finds no progress or taken marks
  // under its own keys. The points are not tied to a season and stay.
  LoadSeason();
  EXPECT_EQ(Pass().missionsFreeWeek[0][0]->Progress(), 0);
  EXPECT_FALSE(Pass().missionsFreeWeek[0][0]->IsTook());
  EXPECT_FALSE(Level(2).rewardsFree->IsTook());
  EXPECT_EQ(UserData::BattlePassLevel(), 2) << "the level reached carries over";
  BattlePassManager::TakeAllReward();
  EXPECT_TRUE(Level(2).rewardsFree->IsTook()) << "the new season's rewards up to it open at once";
}

TEST_F(BattlePassTest, RewardsUnlockWeaponsAndOutfitsThroughTheProfile) {
  ContentFixture content;
  GameData::LoadContent(content.root());
  LoadSeason();
  // Built by hand, outside the loaded season. Left at their defaults they count as free rewards of
  // level 0, which needs neither points nor an upgrade.
  BattlePassReward weapon, hat;
  weapon.type = RewardType::Weapon;
  weapon.weaponID = 20;
  hat.type = RewardType::Outfit;
  hat.outfitType = EquipmentProperty::EquipmentType::Hat;
  hat.outfitID = 2;
  // The order is part of the stored key. With the same level and order as the weapon, the hat
  // would share its taken mark and be refused after the weapon is taken.
  hat.orderInLevel = 1;
  int taken = 0;
  auto sub = hat.OnTakeReward.Subscribe([&] { ++taken; });
  engine::Log::Capture log;
  EXPECT_TRUE(weapon.TakeReward());
  EXPECT_TRUE(hat.TakeReward());
  EXPECT_TRUE(GameData::GetWeapon(20)->identifier.PrefIsHasWeapon());
  EXPECT_TRUE(UserData::IsHasEquipment(EquipmentProperty::EquipmentType::Hat, 2));
  EXPECT_TRUE(log.Contains("Collect Reward BattlePass: Origin:Free Level:0"));
  EXPECT_FALSE(hat.TakeReward());
  // The second, refused take must not raise the event again.
  EXPECT_EQ(taken, 1);
}

TEST_F(BattlePassTest, BadSeasonContentIsRefusedWithTheFileAndTheField) {
  struct Case {
    Json file;
    const char* field;
  };
  // Each broken file starts as a complete good season and gets a single bad value, so the error
  // can be pinned to one field.
  Json zero = SeasonFile();
  zero["missionsPaidWeek2"][0]["Amount"] = 0;
  Json badReward = SeasonFile();
  badReward["battlePassRewardsLevels"][4]["rewardsFree"]["type"] = "Car";
  Json badType = SeasonFile();
  badType["missionsFreeWeek0"][1]["type"] = "Fly";
  // The expected text is the path to the bad value, with list positions counted from 0. The
  // 29-level file has no single bad entry, so it is the list itself that is named.
  const Case cases[] = {{SeasonFile(29), "battlePassRewardsLevels"},
                        {zero, "missionsPaidWeek2[0].Amount"},
                        {badReward, "battlePassRewardsLevels[4].rewardsFree.type"},
                        {badType, "missionsFreeWeek0[1].type"}};
  for (const Case& c : cases) {
    try {
      BattlePassData::FromJson(c.file, "content/battlepass.json");
      // Reached only when the file was accepted, since a refusal jumps to the catch.
      ADD_FAILURE() << "accepted: " << c.field;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("content/battlepass.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

TEST_F(BattlePassTest, TheShippedSeasonNamesOnlyWhatTheCatalogueHolds) {
  GameData::LoadContent(SILKSTRIKE_SOURCE_CONTENT_DIR);
  LoadShippedPass();
  ASSERT_EQ(Pass().battlePassRewardsLevels.size(), 30u);
  for (auto& level : Pass().battlePassRewardsLevels) {
    for (BattlePassReward* r :
         {level.rewardsFree.get(), level.rewardsPaid1.get(), level.rewardsPaid2.get()}) {
      if (r->type == RewardType::Weapon) {
        // An ASSERT rather than an EXPECT, because the next line dereferences the weapon.
        ASSERT_NE(GameData::GetWeapon(r->weaponID), nullptr) << "level " << level.level;
        // Being in the catalogue is not enough: a weapon given here must also be marked there as
        // coming from the battle pass.
        EXPECT_EQ(GameData::GetWeapon(r->weaponID)->identifier.Origin, ItemOrigin::BattlePass);
      }
      if (r->type == RewardType::Outfit) {
        EXPECT_NE(GameData::GetEquipmentProperty(r->outfitType, r->outfitID), nullptr)
            << "level " << level.level;
      }
    }
  }
  for (int w = 0; w < 4; ++w) EXPECT_FALSE(Pass().missionsFreeWeek[w].empty());
}

}  // namespace
}  // namespace game
