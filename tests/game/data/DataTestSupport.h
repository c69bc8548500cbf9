#pragma once
// Shared helpers for the profile and catalogue tests: a fresh in-memory profile per test and a
// small content folder written to a temp dir.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/common/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"

namespace game::testing {

namespace fs = std::filesystem;
using engine::Json;

/// A temp folder removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "silkstrike-data-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& relative) const { return (fs::path(path_) / relative).string(); }

 private:
  std::string path_;
};

/// A weapon content file.
inline Json WeaponJson(int id, const std::string& origin, int64_t price, const std::string& currency = "Coin",
                       bool initUnlocked = false) {
  return Json{{"weaponId", id},
              {"weaponName", "Weapon " + std::to_string(id)},
              {"kind", "RifleGun"},
              {"origin", origin},
              {"price", {{"type", currency}, {"value", price}}},
              {"initUnlocked", initUnlocked},
              {"parameters", Json::array({{{"type", "Damage"},
                                           {"baseValue", 10},
                                           {"maxValue", 100},
                                           {"maxLevel", 10},
                                           {"baseUpgradeConsume", 100},
                                           {"maxUpgradeConsume", 900}},
                                          {{"type", "Ammo"}, {"baseValue", 30}, {"upgradable", false}}})}};
}

/// One outfit list: the empty piece, the VIP piece, a coin piece (id 1) and a gem piece (id 2).
inline Json OutfitList() {
  auto piece = [](int id, const std::string& origin, const std::string& currency, int64_t price) {
    Json p = {{"id", id}, {"name", "Piece " + std::to_string(id)}, {"origin", origin}};
    if (price) p["price"] = {{"type", currency}, {"value", price}};
    if (id != -1) p["healthIncreasePercent"] = 5;
    return p;
  };
  return Json::array({piece(-1, "Shop", "Coin", 0), piece(100, "Vip", "Coin", 0),
                      piece(1, "Shop", "Coin", 500), piece(2, "Shop", "Gem", 10)});
}

/// A small but complete content folder: 6 arenas (ids 0-5; 1, 2, 4, 5 easy), 5 styles, 5 skins,
/// 11 shop weapons (ids 0-10, 100 coins × (id + 1); 0 and 1 owned from the start), one
/// battle-pass weapon (id 20) and one VIP weapon (id 30), the outfits, no curve file.
class ContentFixture {
 public:
  ContentFixture() {
    for (int id = 0; id < 6; ++id)
      Write("maps/map" + std::to_string(id) + ".json",
            {{"id", id}, {"easyMap", id == 1 || id == 2 || id == 4 || id == 5}, {"grounds", Json::array()}});
    for (int id = 0; id < 5; ++id) Write("styles/style" + std::to_string(id) + ".json", {{"id", id}});
    for (int i = 0; i < 5; ++i)
      Write("skins/skin" + std::to_string(i) + ".json", {{"index", i},
                                                         {"skinName", "Skin" + std::to_string(i)},
                                                         {"tayPhaiMaterial", "#FFFFFF"},
                                                         {"capcap", "WebDecal/" + std::to_string(i)},
                                                         {"spiderMainColor", "#AA0000"}});
    for (int id = 0; id <= 10; ++id)
      Write("weapons/w" + std::to_string(id) + ".json",
            WeaponJson(id, "Shop", 100 * (id + 1), "Coin", id <= 1));
    Write("weapons/w20.json", WeaponJson(20, "BattlePass", 10));
    Write("weapons/w30.json", WeaponJson(30, "Vip", 0, "Gem"));
    Write("outfits.json", {{"idVIP", 100},
                           {"hats", OutfitList()},
                           {"coats", OutfitList()},
                           {"gloves", OutfitList()},
                           {"shoes", OutfitList()}});
  }

  const std::string& root() const { return dir_.path(); }
  std::string File(const std::string& relative) const { return dir_.File(relative); }
  void Write(const std::string& relative, const Json& json) {
    fs::path path = dir_.File(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << json.dump(2);
  }
  void WriteText(const std::string& relative, const std::string& text) {
    fs::path path = dir_.File(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void Remove(const std::string& relative) { fs::remove_all(dir_.File(relative)); }
  /// Replaces the skins, weapons, outfits and curves with the ones the game ships.
  void UseShippedCatalogue() {
    // The content beside the test program: the build directory links the source tree's there.
    fs::path shipped = engine::Content::SearchPaths().front();
    for (const char* folder : {"skins", "weapons"}) {
      Remove(folder);
      fs::copy(shipped / folder, dir_.File(folder), fs::copy_options::recursive);
    }
    for (const char* file : {"outfits.json", "curves.json"})
      fs::copy_file(shipped / file, dir_.File(file), fs::copy_options::overwrite_existing);
  }

 private:
  TempDir dir_;
};

/// Every test gets an empty in-memory profile, an empty catalogue, the system clock, a fixed
/// application version and a seeded random generator.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }
  static void ResetAll() {
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    UserData::ClearEvents();
    GameData::Clear();
    GameClock::Reset();
    GameData::SetApplicationVersion("1.0.0");
    engine::Random::InitState(20240305);
  }
  static engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
};

}  // namespace game::testing
