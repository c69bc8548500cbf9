/*
 * Runs the profile and catalogue views on temp folders and parses the JSON they print. Both take a
 * data folder and two streams: they return 0 with JSON on the first, or 1 with a message on the
 * second. Each test first stores values in an inner scope, whose handle ends before the view opens
 * the same folder.
 */
#include <sstream>

#include "engine/store/DataDir.h"
#include "game/data/CommandLineViews.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using testing::ContentFixture;
using testing::DataTest;
using testing::TempDir;

class CommandLineViewsTest : public DataTest {};

TEST_F(CommandLineViewsTest, ProfileViewPrintsStoredValuesWithTheirTypes) {
  TempDir data;
  {
    auto store = engine::OpenStoreIn(data.path());
    store->SetString("Coin", "1500");
    store->SetInt("CurrentLevel", 7);
    store->SetFloat("Sound", 0.25f);
    store->SetString("PlayerName", std::string("Sp\xff") + "ider");  // not UTF-8: left by another program
  }
  std::ostringstream out, err;
  ASSERT_EQ(PrintProfile(data.path(), out, err), 0) << err.str();
  auto json = engine::Json::parse(out.str());
  EXPECT_EQ(json["values"]["Coin"], "1500");
  EXPECT_EQ(json["values"]["CurrentLevel"], 7);
  EXPECT_EQ(json["values"]["Sound"], 0.25);
  EXPECT_EQ(json["values"]["PlayerName"], "Sp\xef\xbf\xbdider");  // shown with a replacement mark

  // A missing or broken store is reported, and nothing is created or moved.
  TempDir empty;
  std::ostringstream out2, err2;
  EXPECT_EQ(PrintProfile(empty.path(), out2, err2), 1);
  EXPECT_NE(err2.str().find("no preference store"), std::string::npos);
  EXPECT_TRUE(testing::fs::is_empty(empty.path()));
}

TEST_F(CommandLineViewsTest, CatalogueViewSummarisesTheContent) {
  ContentFixture content;
  // The content root holds for the whole program and DataTest does not reset it. It is put back
  // before the first ASSERT, which could return early and leave later tests pointing at a deleted
  // folder.
  std::string previousRoot = engine::Content::Root();
  engine::Content::SetRoot(content.root());
  TempDir data;
  {
    auto store = engine::OpenStoreIn(data.path());
    store->SetInt("Weapon3_Unlocked", 1);
  }
  std::ostringstream out, err;
  int rc = PrintCatalogue(data.path(), out, err);
  content.Remove("outfits.json");
  std::ostringstream out2, err2;
  int rc2 = PrintCatalogue(data.path(), out2, err2);
  engine::Content::SetRoot(previousRoot);

  ASSERT_EQ(rc, 0) << err.str();
  auto json = engine::Json::parse(out.str());
  EXPECT_EQ(json["maps"], 6);
  EXPECT_EQ(json["easyMaps"], 4);
  EXPECT_EQ(json["styles"], 5);
  EXPECT_EQ(json["skins"], 5);
  // 11 shop weapons, one battle pass weapon and one VIP weapon.
  EXPECT_EQ(json["weapons"]["total"], 13);
  EXPECT_EQ(json["weapons"]["byOrigin"]["Shop"], 11);
  EXPECT_EQ(json["weapons"]["byKind"]["RifleGun"], 13);
  EXPECT_EQ(json["outfits"]["Hat"], 4);
  EXPECT_EQ(json["curves"]["weaponParameterCurve"], false);
  // Only weapon 3 is stored as unlocked. Had the view run the first-start step, starters 0 and 1
  // would make it 3.
  EXPECT_EQ(json["ownedWeapons"], 1);
  EXPECT_FALSE(Store().HasKey("LoadedOnceTimeAll"));  // the view runs no profile step

  EXPECT_EQ(rc2, 1);
  EXPECT_NE(err2.str().find("outfits.json"), std::string::npos);
}

}  // namespace
}  // namespace game
