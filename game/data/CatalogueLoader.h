#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/CatalogueAssets.h"
#include "game/data/OutfitData.h"
#include "game/data/SpiderSkinData.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {

/// Everything the catalogue holds, as loaded.
struct Catalogue {
  std::vector<MapAsset> maps;
  std::vector<MapStyleAsset> styles;
  std::vector<SpiderSkinData> skins;
  /// Sorted, with `weaponIndex` set.
  std::vector<std::unique_ptr<CatalogueWeapon>> weapons;
  /// The same weapons as plain pointers (the pool the game reads).
  std::vector<CatalogueWeapon*> weaponPointers;
  OutfitData outfits;
  std::optional<CurveData> curves;
  bool loaded = false;
};

/// Reads the content folder into a Catalogue and checks what the game relies on: unique ids,
/// an easy arena, five skins, the empty and the VIP piece in every outfit list, enough shop
/// weapons for every level's spawn window. Every failure throws engine::ContentError naming
/// the file and the field.
///
/// Files (fields in brackets are optional, with their defaults):
///  maps/*.json     "id" ["easyMap": false]; the rest belongs to the map builder.
///  styles/*.json   "id"; the rest belongs to the map builder. Sub-folders are not read.
///  skins/*.json    "index" (position, 0, 1, 2, ...), "skinName", "tayPhaiMaterial" (web-arm
///                  colour), "capcap" (web decal template), "spiderMainColor", ["look": {["body"],
///                  ["belly"], ["legs"], ["eyes"], ["pupils"], ["marking": "none"] (one of
///                  SpiderSkinLook::MarkingNames), ["markingColor"], ["decal": "star"] (a shape),
///                  ["decalColor"]}]. Skin names are letters and digits, each used once.
///  weapons/*.json  "weaponId", "weaponName", "kind" (one of WeaponKinds), ["origin": "Shop"],
///                  ["price": {"type": "Coin"|"Gem", "value"}], ["initUnlocked": false],
///                  ["colorMain": "Blue"], ["weaponTexture"], ["displayOffset": [0, 0]],
///                  ["displaySize": [1, 1]], ["defaultParameterLevel": 0], "parameters": [{"type",
///                  "baseValue", ["maxValue": base], ["maxLevel": 10], ["baseUpgradeConsume": 0],
///                  ["maxUpgradeConsume": base price], ["upgradable": true]}]; anything else is
///                  kept for the weapon template.
///  outfits.json    ["idVIP": 100], "hats", "coats", "gloves", "shoes": [{"id", "name", ["price"],
///                  ["healthIncreasePercent"], ["moveSpeedIncreasePercent"], ["damageIncreasePercent"],
///                  ["sprite"], ["color"], ["origin": "Shop"]}].
///  curves.json     (optional) "weaponParameterCurve", "weaponParameterUpgradeConsumeCurve":
///                  {"keys": [{"time", "value", ["inTangent": 0], ["outTangent": 0]}]}.
class CatalogueLoader {
 public:
  /// Shop weapons the spawn windows need: from level 100 on the window starts at index 10.
  static constexpr int kMinShopWeapons = 11;
  /// The gun families weapons can name in "kind".
  static const std::vector<std::string>& WeaponKinds();

  /// Loads `root`/maps, styles, skins, weapons (folders of .json files), outfits.json and the
  /// optional curves.json.
  static Catalogue Load(const std::string& root);

  static MapAsset ReadMap(const engine::Json& json, const std::string& file);
  static MapStyleAsset ReadStyle(const engine::Json& json, const std::string& file);
  /// A skin and its position ("index").
  static std::pair<int, SpiderSkinData> ReadSkin(const engine::JsonReader& reader);
  /// A skin's "look"; colours it leaves out follow `mainColor` (body, legs) or the defaults.
  static SpiderSkinLook ReadSkinLook(const engine::JsonReader& reader, engine::Color mainColor);
  static std::unique_ptr<CatalogueWeapon> ReadWeapon(const engine::Json& json, const std::string& file);
  static OutfitData ReadOutfits(const engine::JsonReader& reader);
  static CurveData ReadCurves(const engine::JsonReader& reader);
  static engine::AnimationCurve ReadCurve(const engine::JsonReader& reader);

  /// Sorts by the weapon order (stable, so equal weapons keep their file order) and numbers them.
  static void SortWeapons(std::vector<std::unique_ptr<CatalogueWeapon>>& weapons);
};

}  // namespace game
