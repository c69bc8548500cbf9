/*
 * Loads generated content folders into the static GameData catalogue and checks what comes out:
 * the pool order, the lookups and their fallbacks, the profile steps, the errors for broken files,
 * the curves and finally the shipped content. A test edits the files first and loads afterwards,
 * because a change on disk shows only after another load. LoadContent fills the catalogue alone,
 * while LoadData also runs the steps that write to the current preference store. GameData and that
 * store are shared by the whole program, so the base fixture resets both before and after each
 * test.
 */
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/DataDir.h"
#include "game/data/CatalogueLoader.h"
#include "game/data/GameData.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using engine::Json;
using testing::ContentFixture;
using testing::DataTest;
using testing::TempDir;
using testing::WeaponJson;
using EquipmentType = EquipmentProperty::EquipmentType;

// GoogleTest builds a new fixture object for each test, so every test starts with its own complete
// content folder and may overwrite or remove files in it. The folder outlives TearDown, which
// empties the catalogue first.
class GameDataTest : public DataTest {
 protected:
  ContentFixture content;
};

std::vector<int> PoolIds() {
  std::vector<int> ids;
  for (const CatalogueWeapon* w : GameData::weaponPool()) ids.push_back(w->identifier.weaponId);
  return ids;
}

// The rows are scrambled so that each sort key must outrank the next. The VIP weapon costs 1 coin,
// the lowest price, yet comes last; the battle pass weapon at 10 coins follows the shop weapon at
// 20 gems; and 20 gems follow 500 coins although the number is smaller.
TEST_F(GameDataTest, WeaponsAreOrderedShopBattlePassVipThenCoinsBeforeGemsThenByPrice) {
  struct Entry {
    const char* name;
    ItemOrigin origin;
    Currency::CurrencyType currency;
    int64_t price;
  } entries[] = {
      {"vip", ItemOrigin::Vip, Currency::CurrencyType::Coin, 1},
      {"shop 500 coins", ItemOrigin::Shop, Currency::CurrencyType::Coin, 500},
      {"battle pass 10 coins", ItemOrigin::BattlePass, Currency::CurrencyType::Coin, 10},
      {"shop 20 gems", ItemOrigin::Shop, Currency::CurrencyType::Gem, 20},
      {"shop 300 coins", ItemOrigin::Shop, Currency::CurrencyType::Coin, 300},
  };
  std::vector<std::unique_ptr<CatalogueWeapon>> weapons;
  for (const auto& e : entries) {
    auto w = std::make_unique<CatalogueWeapon>();
    w->identifier.weaponName = e.name;
    w->identifier.Origin = e.origin;
    w->identifier.currencyWeapon = {e.currency, e.price};
    weapons.push_back(std::move(w));
  }
  // Sorting works in place on the owning pointers, and the index has to match the final place:
  // "vip" goes in at 0 and must come out with weaponIndex 4.
  CatalogueLoader::SortWeapons(weapons);
  std::vector<std::string> order;
  for (size_t i = 0; i < weapons.size(); ++i) {
    order.push_back(weapons[i]->identifier.weaponName);
    EXPECT_EQ(weapons[i]->identifier.weaponIndex, static_cast<int>(i));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"shop 300 coins", "shop 500 coins", "shop 20 gems",
                                             "battle pass 10 coins", "vip"}));
}

TEST_F(GameDataTest, LoadingFillsThePoolsAndLookupsFallBackAsDocumented) {
  // Weapon 7 would cost 800 coins, 100 × (7 + 1), and sit between 6 and 8. Priced at 5 gems it
  // moves behind 10, the dearest coin weapon, but stays ahead of 20 and 30, whose origins rank
  // later.
  content.Write("weapons/w7.json", WeaponJson(7, "Shop", 5, "Gem"));  // gems after every coin price
  GameData::LoadContent(content.root());
  ASSERT_TRUE(GameData::IsLoaded());

  EXPECT_EQ(PoolIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 7, 20, 30}));
  for (size_t i = 0; i < GameData::weaponPool().size(); ++i)
    EXPECT_EQ(GameData::weaponPool()[i]->identifier.weaponIndex, static_cast<int>(i));
  auto spawn = GameData::GetSpawnListWeapon();
  EXPECT_EQ(spawn.size(), 11u);
  EXPECT_TRUE(std::all_of(spawn.begin(), spawn.end(),
                          [](const CatalogueWeapon* w) { return w->identifier.Origin == ItemOrigin::Shop; }));
  ASSERT_TRUE(GameData::GetWeapon(20));
  EXPECT_EQ(GameData::GetWeapon(20)->identifier.weaponName, "Weapon 20");
  EXPECT_EQ(GameData::GetWeapon(20)->json["weaponName"], "Weapon 20");  // the file's JSON is kept
  // An unknown weapon or arena id gives null, so callers must test the result; skins below behave
  // differently.
  EXPECT_FALSE(GameData::GetWeapon(99));

  EXPECT_EQ(GameData::GetListIDMapPool(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(GameData::GetListIDMapPoolEasy(), (std::vector<int>{1, 2, 4, 5}));
  ASSERT_TRUE(GameData::GetMap(3));
  EXPECT_TRUE(GameData::GetMap(3)->json.contains("grounds"));
  EXPECT_FALSE(GameData::GetMap(42));
  EXPECT_EQ(GameData::mapStyles().size(), 5u);

  // Skin ids outside 0 to 4 fall back to skin 1, not to skin 0 or null: 5 is one past the end, -1
  // lies before the start, and both give Skin1.
  struct SkinCase {
    int id;
    const char* name;
  } skins[] = {{0, "Skin0"}, {1, "Skin1"}, {4, "Skin4"}, {5, "Skin1"}, {99, "Skin1"}, {-1, "Skin1"}};
  for (const auto& c : skins) {
    ASSERT_TRUE(GameData::GetSkinData(c.id));
    EXPECT_EQ(GameData::GetSkinData(c.id)->skinName, c.name) << c.id;
  }
  // A skin without a look wears its main colour; one with a look wears what it says.
  EXPECT_EQ(GameData::GetSkinData(0)->look.body, GameData::GetSkinData(0)->spiderMainColor);
  EXPECT_EQ(GameData::GetSkinData(0)->look.marking, "none");
  content.Write("skins/skin2.json", {{"index", 2},
                                     {"skinName", "Skin2"},
                                     {"tayPhaiMaterial", "#FFFFFF"},
                                     {"capcap", "D"},
                                     {"spiderMainColor", "#AA0000"},
                                     {"look", {{"legs", "#00FF00"}, {"marking", "spots"}, {"decal", "heart"}}}});
  GameData::Clear();
  GameData::LoadContent(content.root());
  const SpiderSkinLook& look = GameData::GetSkinData(2)->look;
  EXPECT_EQ(look.legs, engine::Color::FromHex(0x00FF00));
  EXPECT_EQ(look.body, engine::Color::FromHex(0xAA0000)) << "the body follows the main colour";
  EXPECT_EQ(look.marking, "spots");
  EXPECT_EQ(look.decal, "heart");

  // Id -1 is a real entry, the empty piece, with a price of 0; it is not a not-found result. A
  // missing id, such as coat 7 below, gives null.
  const EquipmentProperty* empty = GameData::GetEquipmentProperty(EquipmentType::Hat, -1);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->currencyEquipment.value, 0);
  EXPECT_EQ(GameData::GetEquipmentProperty(EquipmentType::Gloves, 2)->currencyEquipment.type,
            Currency::CurrencyType::Gem);
  EXPECT_EQ(GameData::GetEquipmentProperty(EquipmentType::Shoes, 100)->Origin, ItemOrigin::Vip);
  EXPECT_FALSE(GameData::GetEquipmentProperty(EquipmentType::Coat, 7));
  EXPECT_FALSE(GameData::GetEquipmentList(static_cast<EquipmentType>(4)));
  EXPECT_EQ(GameData::GetTotalEquipment(), 4);
  // The fixture writes no curves.json. Its absence is allowed and leaves the curves null, whereas
  // a missing outfits.json stops the load.
  EXPECT_FALSE(GameData::curveData());
  EXPECT_FALSE(GameData::WeaponParameterCurve());
}

TEST_F(GameDataTest, FirstRunAndNewVersionStepsRunOncePerProfileFile) {
  TempDir data;
  // Plays one program start on the shared data folder and returns the log lines containing "Load
  // ", which show the steps that ran. The capture has to exist before LoadData, or those lines
  // would be missed.
  auto start = [&](const std::string& version) {
    // A program start: open the save file, load the catalogue.
    engine::PreferenceStore::SetCurrent(engine::OpenStoreIn(data.path()));
    GameData::SetApplicationVersion(version);
    engine::Log::Capture log;
    GameData::LoadData(content.root());
    std::vector<std::string> steps;
    for (const auto& line : log.lines())
      if (line.find("Load ") != std::string::npos) steps.push_back(line);
    return steps;
  };
  using Lines = std::vector<std::string>;
  auto contains = [](const Lines& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
  };

  Lines first = start("1.0.0");
  EXPECT_EQ(first.size(), 3u);
  EXPECT_TRUE(contains(first, "Load Data"));
  EXPECT_TRUE(contains(first, "Load Once Time All"));
  EXPECT_TRUE(contains(first, "Load Once Time New Version"));
  EXPECT_EQ(Store().GetInt("LoadedOnceTimeAll"), 1);
  EXPECT_EQ(Store().GetString("CurrentVersion"), "1.0.0");
  EXPECT_EQ(UserData::GetOwnerWeaponList().size(), 2u);  // the two starters

  // A weapon added later with the starter flag is not given to an existing profile.
  content.Write("weapons/w11.json", WeaponJson(11, "Shop", 50, "Coin", true));
  GameData::GetWeapon(0)->identifier.SetUnlocked(false);  // a player's later change is kept too
  Lines second = start("1.0.0");
  // Only "Load Data" is left, because LoadedOnceTimeAll is 1 and CurrentVersion already equals
  // "1.0.0".
  EXPECT_EQ(second.size(), 1u);
  EXPECT_FALSE(GameData::GetWeapon(11)->identifier.Unlocked());
  EXPECT_FALSE(GameData::GetWeapon(0)->identifier.Unlocked());

  Lines updated = start("1.1.0");
  EXPECT_EQ(updated.size(), 2u);
  EXPECT_TRUE(contains(updated, "Load Once Time New Version"));
  EXPECT_FALSE(contains(updated, "Load Once Time All"));
  EXPECT_EQ(Store().GetString("CurrentVersion"), "1.1.0");
  // Two starters less weapon 0, locked above, leave one. Running the starter step again on an
  // update would make it 3, with weapon 11 added.
  EXPECT_EQ(UserData::GetOwnerWeaponList().size(), 1u);
}

// Each case breaks one thing the game relies on; the error must name the file and the field.
TEST_F(GameDataTest, BrokenContentStopsLoadingWithTheFileAndFieldNamed) {
  // Every text in mentions must occur somewhere in the error message. Some ask for more than
  // names: "w4.json:3:" needs the line on which parsing failed, since oops stands on the third
  // line, and "only 10" needs the count that remains when one of the 11 shop weapons becomes VIP.
  struct Case {
    const char* name;
    // Gets a complete, valid folder and spoils one thing in it, so nothing else can cause the
    // error.
    std::function<void(ContentFixture&)> breakIt;
    std::vector<std::string> mentions;
  } cases[] = {
      {"no empty hat",
       [](ContentFixture& c) {
         // Each outfit list holds the empty piece at 0, the VIP piece at 1, a coin piece at 2 and
         // a gem piece at 3. Erasing 0 removes the entry with id -1.
         auto o = engine::Content::LoadJson(c.File("outfits.json"));
         o["hats"].erase(0);
         c.Write("outfits.json", o);
       },
       {"outfits.json", "hats", "empty piece"}},
      {"VIP coat not VIP",
       [](ContentFixture& c) {
         auto o = engine::Content::LoadJson(c.File("outfits.json"));
         // Entry 1 carries id 100, the one idVIP names, so its origin has to be Vip.
         o["coats"][1]["origin"] = "Shop";
         c.Write("outfits.json", o);
       },
       {"outfits.json", "coats[1].origin"}},
      {"no VIP gloves",
       [](ContentFixture& c) {
         auto o = engine::Content::LoadJson(c.File("outfits.json"));
         o["gloves"].erase(1);
         c.Write("outfits.json", o);
       },
       {"outfits.json", "gloves", "VIP"}},
      {"priced empty shoes",
       [](ContentFixture& c) {
         auto o = engine::Content::LoadJson(c.File("outfits.json"));
         // The fixture gives the empty piece no price at all, and adding one of 5 coins is the
         // error.
         o["shoes"][0]["price"] = {{"type", "Coin"}, {"value", 5}};
         c.Write("outfits.json", o);
       },
       {"outfits.json", "shoes[0]"}},
      {"unknown currency",
       [](ContentFixture& c) {
         auto o = engine::Content::LoadJson(c.File("outfits.json"));
         o["hats"][2]["price"]["type"] = "Diamond";
         c.Write("outfits.json", o);
       },
       {"outfits.json", "hats[2].price.type"}},
      {"no outfit file", [](ContentFixture& c) { c.Remove("outfits.json"); }, {"outfits.json"}},
      {"duplicate weapon id",
       [](ContentFixture& c) { c.Write("weapons/zz.json", WeaponJson(5, "Shop", 1)); },
       {"zz.json", "weaponId", "w5.json"}},
      {"unknown kind",
       [](ContentFixture& c) {
         // Replaces w3.json by a valid weapon with the same id, then spoils one field, so the id
         // clashes with no other file.
         auto w = WeaponJson(3, "Shop", 1);
         w["kind"] = "Slingshot";
         c.Write("weapons/w3.json", w);
       },
       {"w3.json", "kind", "Slingshot"}},
      {"unknown parameter",
       [](ContentFixture& c) {
         auto w = WeaponJson(3, "Shop", 1);
         w["parameters"][1]["type"] = "Speed";
         c.Write("weapons/w3.json", w);
       },
       {"w3.json", "parameters[1].type"}},
      {"parameter twice",
       [](ContentFixture& c) {
         auto w = WeaponJson(3, "Shop", 1);
         // Parameter 1 was Ammo, so the weapon now lists Damage twice, and the error must point at
         // the second entry.
         w["parameters"][1]["type"] = "Damage";
         c.Write("weapons/w3.json", w);
       },
       {"w3.json", "parameters[1].type", "twice"}},
      {"missing name",
       [](ContentFixture& c) {
         auto w = WeaponJson(3, "Shop", 1);
         w.erase("weaponName");
         c.Write("weapons/w3.json", w);
       },
       {"w3.json", "weaponName", "missing"}},
      {"bad origin",
       [](ContentFixture& c) {
         auto w = WeaponJson(3, "Store", 1);
         c.Write("weapons/w3.json", w);
       },
       {"w3.json", "origin"}},
      {"too few shop weapons",
       [](ContentFixture& c) { c.Write("weapons/w10.json", WeaponJson(10, "Vip", 0)); },
       {"weapons", "origin", "only 10"}},
      {"not JSON",
       [](ContentFixture& c) { c.WriteText("weapons/w4.json", "{\n  \"weaponId\": 4,\n  oops\n}"); },
       {"w4.json:3:"}},
      {"duplicate arena id",
       [](ContentFixture& c) {
         c.Write("maps/other.json", {{"id", 2}});
       },
       {"other.json", "id", "map2.json"}},
      {"arena without id",
       [](ContentFixture& c) {
         c.Write("maps/map0.json", {{"easyMap", true}});
       },
       {"map0.json", "id", "missing"}},
      {"no easy arena",
       [](ContentFixture& c) {
         // These are all the easy arenas. Without the easyMap key they count as not easy, so six
         // arenas remain but the easy pool is empty.
         for (int id : {1, 2, 4, 5}) c.Write("maps/map" + std::to_string(id) + ".json", {{"id", id}});
       },
       {"maps", "easyMap"}},
      {"no arenas", [](ContentFixture& c) { c.Remove("maps"); }, {"maps", "no arena"}},
      {"duplicate style id",
       [](ContentFixture& c) {
         c.Write("styles/style9.json", {{"id", 0}});
       },
       {"style9.json", "id"}},
      {"four skins", [](ContentFixture& c) { c.Remove("skins/skin4.json"); }, {"skins", "at least 5"}},
      {"skin gap",
       [](ContentFixture& c) { c.Remove("skins/skin2.json"); },
       {"skin3.json", "index", "2 is missing"}},
      {"skin colour",
       [](ContentFixture& c) {
         c.Write("skins/skin3.json", {{"index", 3},
                                      {"skinName", "S"},
                                      {"tayPhaiMaterial", "blue"},
                                      {"capcap", "D"},
                                      {"spiderMainColor", "#000000"}});
       },
       {"skin3.json", "tayPhaiMaterial"}},
      {"skin marking",
       [](ContentFixture& c) {
         // "stripes" does not occur in this file, so a message that only repeats the bad value
         // would not pass.
         c.Write("skins/skin3.json", {{"index", 3},
                                      {"skinName", "S"},
                                      {"tayPhaiMaterial", "#FFFFFF"},
                                      {"capcap", "D"},
                                      {"spiderMainColor", "#000000"},
                                      {"look", {{"marking", "tartan"}}}});
       },
       {"skin3.json", "look.marking", "stripes"}},
      {"skin decal",
       [](ContentFixture& c) {
         c.Write("skins/skin3.json", {{"index", 3},
                                      {"skinName", "S"},
                                      {"tayPhaiMaterial", "#FFFFFF"},
                                      {"capcap", "D"},
                                      {"spiderMainColor", "#000000"},
                                      {"look", {{"decal", "no-such-shape"}}}});
       },
       {"skin3.json", "look.decal", "no-such-shape"}},
      {"skin name with a space",
       [](ContentFixture& c) {
         c.Write("skins/skin3.json", {{"index", 3},
                                      {"skinName", "Deep Sea"},
                                      {"tayPhaiMaterial", "#FFFFFF"},
                                      {"capcap", "D"},
                                      {"spiderMainColor", "#000000"}});
       },
       {"skin3.json", "skinName", "letters and digits"}},
      {"skin name twice",
       [](ContentFixture& c) {
         // Index 3 is unique, so only the name clashes, with the one in skin1.json.
         c.Write("skins/skin3.json", {{"index", 3},
                                      {"skinName", "Skin1"},
                                      {"tayPhaiMaterial", "#FFFFFF"},
                                      {"capcap", "D"},
                                      {"spiderMainColor", "#000000"}});
       },
       {"skinName", "Skin1", "also used by"}},
      {"curve key",
       [](ContentFixture& c) {
         // The curve file may be absent, but when present each key needs its value. The path in
         // the message counts keys from 0.
         c.Write("curves.json", {{"weaponParameterCurve", {{"keys", Json::array({{{"time", 0}}})}}}});
       },
       {"curves.json", "weaponParameterCurve.keys[0].value"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps the faults from adding up; the fixture's own content is left alone.
    ContentFixture broken;
    c.breakIt(broken);
    // Keeps a case that wrongly loaded from making the IsLoaded check fail for the cases after it.
    GameData::Clear();
    try {
      GameData::LoadContent(broken.root());
      ADD_FAILURE() << "loaded without an error";
    } catch (const engine::ContentError& e) {
      for (const auto& text : c.mentions)
        EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
    EXPECT_FALSE(GameData::IsLoaded());  // a failed load installs nothing
  }
}

TEST_F(GameDataTest, CurvesComeFromTheCurveFileAndEmptyOnesCountAsAbsent) {
  content.Write("curves.json", {{"weaponParameterCurve",
                                 {{"keys", Json::array({{{"time", 0}, {"value", 0}, {"outTangent", 2}},
                                                        {{"time", 1}, {"value", 1}}})}}},
                                {"weaponParameterUpgradeConsumeCurve", {{"keys", Json::array()}}}});
  GameData::LoadContent(content.root());
  ASSERT_TRUE(GameData::WeaponParameterCurve());
  // At the midpoint of a cubic Hermite segment the start tangent weighs 0.125 and the end value
  // 0.5, so 0.125 × 2 + 0.5 × 1 = 0.75. A straight line would give 0.5, so the result shows that
  // outTangent is read and that the omitted tangent at the end counts as 0.
  EXPECT_NEAR(GameData::WeaponParameterCurve()->Evaluate(0.5f), 0.75f, 1e-5f);
  EXPECT_FALSE(GameData::WeaponParameterUpgradeConsumeCurve());
}

TEST_F(GameDataTest, TheShippedCatalogueHoldsWhatTheGameNeeds) {
  // Must come before the load. Only skins, weapons, outfits and curves are replaced; the arenas
  // and styles are still the generated ones.
  content.UseShippedCatalogue();
  GameData::LoadContent(content.root());
  const auto& pool = GameData::weaponPool();
  EXPECT_GE(pool.size(), 24u);

  // Looking up a missing id here adds an empty kind, so an absent weapon shows as a failed
  // comparison.
  std::map<int, std::string> kindById;
  std::set<std::string> kinds;
  int shop = 0, starters = 0;
  for (const CatalogueWeapon* w : pool) {
    kindById[w->identifier.weaponId] = w->kind;
    kinds.insert(w->kind);
    shop += w->identifier.Origin == ItemOrigin::Shop;
    starters += w->identifier.initUnlocked;
    EXPECT_FALSE(w->property.WeaponParameters.empty()) << w->file;
    for (const auto& p : w->property.WeaponParameters)
      EXPECT_TRUE(!p.IsUpgradable || p.HasLevels()) << w->file;
  }
  EXPECT_EQ(kindById[4], "Rocket");
  EXPECT_EQ(kindById[8], "SingleShotGunReload");  // the sniper rifle
  EXPECT_EQ(kindById[14], "LaserCannon");
  EXPECT_EQ(kindById[15], "ParticleBlade");
  EXPECT_EQ(kindById[16], "ParticleBlade2Direction");
  // The pointer is tested first so that a missing weapon 0 fails the check instead of crashing the
  // run.
  EXPECT_TRUE(GameData::GetWeapon(0) &&
              GameData::GetWeapon(0)->identifier.initUnlocked);    // the default weapon
  // Equal counts are enough: the loader refuses a kind it does not know, so kinds cannot hold a
  // name outside the loader's list.
  EXPECT_EQ(kinds.size(), CatalogueLoader::WeaponKinds().size());  // every family appears
  EXPECT_GE(shop, CatalogueLoader::kMinShopWeapons);
  EXPECT_GE(starters, 2);
  EXPECT_LE(starters, 3);
  std::set<ItemOrigin> origins;
  for (const CatalogueWeapon* w : pool) origins.insert(w->identifier.Origin);
  EXPECT_EQ(origins.size(), 3u);

  for (auto type : {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves, EquipmentType::Shoes}) {
    const auto* list = GameData::GetEquipmentList(type);
    int shopPieces = 0;
    std::set<Currency::CurrencyType> currencies;
    // The empty piece has id -1 and could count as a shop piece, so the id test leaves it out; the
    // origin test leaves out the VIP piece.
    for (const auto& piece : *list)
      if (piece.Origin == ItemOrigin::Shop && piece.id >= 0) {
        ++shopPieces;
        currencies.insert(piece.currencyEquipment.type);
      }
    EXPECT_GE(shopPieces, 6) << EquipmentProperty::TypeName(type);
    EXPECT_EQ(currencies.size(), 2u);
  }
  EXPECT_GE(GameData::skinDatas().size(), 5u);
  // The generated folder has no curve file, so these two come from the shipped one.
  EXPECT_TRUE(GameData::WeaponParameterCurve());
  EXPECT_TRUE(GameData::WeaponParameterUpgradeConsumeCurve());
}

}  // namespace
}  // namespace game
