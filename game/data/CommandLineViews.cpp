/*
 * Backs two command-line views that print JSON: the stored profile, and a summary of the game
 * content. Both open the preference store read-only. A missing store is an error for the profile
 * but merely drops one field from the catalogue summary. Results go to `out` and messages to
 * `err`, and nothing is written to `out` on failure.
 */
#include "game/data/CommandLineViews.h"

#include <iostream>
#include <map>

#include "engine/core/Json.h"
#include "engine/store/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameData.h"

namespace game {
namespace {

// Tries the alternatives in turn, so whole numbers stay integers and do not become floats; what
// remains must be a string, or std::get throws.
engine::Json ValueJson(const engine::PreferenceStore::Value& value) {
  if (auto* n = std::get_if<int64_t>(&value)) return *n;
  if (auto* d = std::get_if<double>(&value)) return *d;
  return std::get<std::string>(value);
}

}  // namespace

int PrintProfile(const std::string& dataDir, std::ostream& out, std::ostream& err) {
  std::string error;
  std::string path = engine::PreferenceFileIn(dataDir);
  auto store = engine::PreferenceStore::OpenFile(path, engine::PreferenceStore::Mode::ReadOnly, &error);
  if (!store) {
    err << "profile: " << error << "\n";
    return 1;
  }
  engine::Json values = engine::Json::object();
  // A key whose value cannot be fetched is left out instead of printed as null.
  for (const auto& key : store->Keys())
    if (auto value = store->Get(key)) values[key] = ValueJson(*value);
  // Text another program left in the store may not be UTF-8; it prints with replacement marks.
  out << engine::Json{{"store", path}, {"values", values}}.dump(2, ' ', false,
                                                                engine::Json::error_handler_t::replace)
      << "\n";
  return 0;
}

int PrintProfile(const std::string& dataDir) { return PrintProfile(dataDir, std::cout, std::cerr); }

int PrintCatalogue(const std::string& dataDir, std::ostream& out, std::ostream& err) {
  try {
    // Must come first: the GameData calls below read the pools this fills.
    GameData::LoadContent(engine::Content::Root());
  } catch (const engine::ContentError& e) {
    err << "catalogue: " << e.what() << "\n";
    return 1;
  }
  // Counters start at 0 on first use, so an origin or kind without weapons does not appear at all.
  std::map<std::string, int> byOrigin, byKind, outfits;
  for (const CatalogueWeapon* w : GameData::weaponPool()) {
    ++byOrigin[ItemOriginName(w->identifier.Origin)];
    ++byKind[w->kind];
  }
  using T = EquipmentProperty::EquipmentType;
  for (T type : {T::Hat, T::Coat, T::Gloves, T::Shoes})
    outfits[EquipmentProperty::TypeName(type)] = static_cast<int>(GameData::GetEquipmentList(type)->size());

  engine::Json summary = {
      {"contentRoot", engine::Content::Root()},
      {"maps", GameData::mapPool().size()},
      {"easyMaps", GameData::GetListIDMapPoolEasy().size()},
      {"styles", GameData::mapStyles().size()},
      {"skins", GameData::skinDatas().size()},
      {"weapons", {{"total", GameData::weaponPool().size()}, {"byOrigin", byOrigin}, {"byKind", byKind}}},
      {"outfits", outfits},
      {"curves",
       {{"weaponParameterCurve", GameData::WeaponParameterCurve() != nullptr},
        {"weaponParameterUpgradeConsumeCurve", GameData::WeaponParameterUpgradeConsumeCurve() != nullptr}}},
  };

  std::string error;
  // A store that does not open is no failure here: `error` is not printed, "ownedWeapons" is left
  // out and the result is still 0.
  auto store = engine::PreferenceStore::OpenFile(engine::PreferenceFileIn(dataDir),
                                                 engine::PreferenceStore::Mode::ReadOnly, &error);
  if (store) {
    int owned = 0;
    // Only a stored 1 counts as owned. A weapon without an entry reads as 0, even if its content
    // says initUnlocked.
    for (const CatalogueWeapon* w : GameData::weaponPool())
      if (store->GetInt(w->identifier.PrefKey() + "_Unlocked", 0) == 1) ++owned;
    summary["ownedWeapons"] = owned;
  }
  out << summary.dump(2) << "\n";
  return 0;
}

int PrintCatalogue(const std::string& dataDir) { return PrintCatalogue(dataDir, std::cout, std::cerr); }

}  // namespace game
