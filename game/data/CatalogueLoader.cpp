/*
 * Turns a folder of JSON content into one Catalogue, or throws at the first fault it meets. Load
 * drives the work: it lists the files of a section, hands them to a Read function that checks
 * single fields through a JsonReader, then applies the checks that need several files at once,
 * such as duplicate ids. Field faults are raised through the reader's Fail, faults across files
 * through FailAt. Weapons are sorted and numbered only after their ids are checked. The result is
 * built in a local value, so a failed load hands nothing back.
 */
#include "game/data/CatalogueLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/ShapeLibrary.h"
#include "game/data/GameData.h"

namespace game {
namespace {

using engine::ContentError;
using engine::JsonReader;
using EquipmentType = EquipmentProperty::EquipmentType;

// Prices and upgrade costs beyond a billion are typos, and sums of them must not overflow.
constexpr float kMaxPrice = 1e9f;
// Upgrade levels a parameter can have; the shop shows one step per level.
constexpr int kMaxParameterLevel = 100;

// A missing field means "Shop", so content has to name only the other origins. Fail throws, so the
// dereference at the end is reached only with a parsed value.
ItemOrigin ReadOrigin(const JsonReader& r, const std::string& field) {
  auto origin = ParseItemOrigin(r.String(field, "Shop"));
  if (!origin) r.Fail(field, "expected \"Shop\", \"Vip\" or \"BattlePass\"");
  return *origin;
}

// A missing price yields a default Currency. Once the object is there, neither its type nor its
// value has a fallback.
Currency ReadPrice(const JsonReader& r, const std::string& field) {
  if (!r.Has(field)) return {};
  JsonReader price = r.Object(field);
  auto type = Currency::ParseType(price.String("type"));
  if (!type) price.Fail("type", "expected \"Coin\" or \"Gem\"");
  Currency c{*type, price.Int64("value")};
  if (c.value < 0) price.Fail("value", "a price cannot be negative");
  // The value is a 64-bit integer compared as a double, which holds whole numbers up to 2^53
  // exactly, so nothing near the limit is rounded. A price of two billion is refused.
  price.CheckRange("value", static_cast<double>(c.value), 0, kMaxPrice);
  return c;
}

// The type is read first because it selects the allowed range of both values. Later defaults build
// on fields already read: without maxValue the parameter ends where it starts, and without
// maxUpgradeConsume the last price equals the first. With a baseValue of 12 and no other number,
// maxValue becomes 12 and maxLevel 10.
WeaponParameter ReadParameter(const JsonReader& r) {
  WeaponParameter p;
  auto type = ParseWeaponParameterType(r.String("type"));
  if (!type) r.Fail("type", "not a weapon parameter (Damage, Ammo, Recoil, Accurate, ShootingRate, ...)");
  p.type = *type;
  const auto [lo, hi] = WeaponParameterValidRange(p.type);
  p.baseValue = r.FloatIn("baseValue", lo, hi);
  p.IsUpgradable = r.Bool("upgradable", true);
  p.maxValue = r.FloatIn("maxValue", p.baseValue, lo, hi);
  p.maxLevel = r.IntIn("maxLevel", 10, 0, kMaxParameterLevel);
  p.baseUpgradeConsume = r.FloatIn("baseUpgradeConsume", 0, 0, kMaxPrice);
  p.maxUpgradeConsume = r.FloatIn("maxUpgradeConsume", p.baseUpgradeConsume, 0, kMaxPrice);
  // This only warns, so the catalogue still loads. A maxLevel of 2 is reported for an upgradable
  // parameter but passes silently when upgradable is false; 3 is the lowest level that gives no
  // message.
  if (p.IsUpgradable && p.maxLevel < 3)
    engine::Log::Warn(
        r.file() + ": " + r.path() +
        ".maxLevel: fewer than three levels cannot be upgraded; the parameter keeps its base value");
  return p;
}

std::vector<std::string> Files(const std::string& root, const std::string& folder) {
  return engine::Content::ListFiles(root + "/" + folder, ".json");
}

// For problems that belong to a folder or to several files, where no single reader can name the
// place. The parts join as "root/maps: easyMap: no arena is flagged easy".
[[noreturn]] void FailAt(const std::string& where, const std::string& field, const std::string& problem) {
  throw ContentError(where + ": " + field + ": " + problem);
}

// The empty piece (id -1, free, no bonus) and the VIP piece must be in every list.
void CheckOutfitList(const JsonReader& outfits, const std::string& field,
                     const std::vector<EquipmentProperty>& list, int idVIP) {
  std::set<int> ids;
  // Duplicate ids are refused in the loop, so both counters end at 0 or 1 and only 0 needs a test
  // afterwards.
  int empty = 0, vip = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& piece = list[i];
    std::string at = field + "[" + std::to_string(i) + "]";
    if (!ids.insert(piece.id).second)
      outfits.Fail(at + ".id", "id " + std::to_string(piece.id) + " is used twice");
    if (piece.id == -1) {
      ++empty;
      if (piece.currencyEquipment.value != 0 || piece.healthIncreasePercent != 0 ||
          piece.moveSpeedIncreasePercent != 0 || piece.damageIncreasePercent != 0)
        outfits.Fail(at, "the empty piece (id -1) must have no price and no bonus");
    }
    if (piece.id == idVIP) {
      ++vip;
      if (piece.Origin != ItemOrigin::Vip)
        outfits.Fail(at + ".origin", "the VIP piece must have the origin \"Vip\"");
    }
  }
  if (empty == 0) outfits.Fail(field, "holds no empty piece (id -1)");
  if (vip == 0) outfits.Fail(field, "holds no VIP piece (id " + std::to_string(idVIP) + ")");
}

void CheckMaps(const std::string& root, const std::vector<MapAsset>& maps) {
  if (maps.empty()) FailAt(root + "/maps", "(files)", "no arena found");
  std::map<int, std::string> seen;
  for (const auto& m : maps) {
    // emplace leaves an existing entry alone, so on a duplicate `it` still points at the first
    // file with this id and the message can name both.
    auto [it, fresh] = seen.emplace(m.id, m.file);
    if (!fresh) FailAt(m.file, "id", "arena id " + std::to_string(m.id) + " is also used by " + it->second);
  }
  if (std::none_of(maps.begin(), maps.end(), [](const MapAsset& m) { return m.easyMap; }))
    FailAt(root + "/maps", "easyMap", "no arena is flagged easy");
}

// Ids are compared over the whole pool whatever the origin, but only shop weapons count towards
// the minimum: 10 shop weapons beside 30 VIP ones still fail, while 11 shop weapons pass.
void CheckWeapons(const std::string& root, const std::vector<std::unique_ptr<CatalogueWeapon>>& weapons) {
  std::map<int, std::string> seen;
  int shop = 0;
  for (const auto& w : weapons) {
    auto [it, fresh] = seen.emplace(w->identifier.weaponId, w->file);
    if (!fresh)
      FailAt(w->file, "weaponId",
             "weapon id " + std::to_string(w->identifier.weaponId) + " is also used by " + it->second);
    if (w->identifier.Origin == ItemOrigin::Shop) ++shop;
  }
  // The arena spawner draws until it finds a shop weapon in its level's index window; a window
  // with none would never end.
  if (shop < CatalogueLoader::kMinShopWeapons)
    FailAt(root + "/weapons", "origin",
           "only " + std::to_string(shop) +
               " weapons come from the shop; the arena spawn windows need at least " +
               std::to_string(CatalogueLoader::kMinShopWeapons));
}

}  // namespace

// Built on the first call and shared afterwards. ReadWeapon accepts exact, case-sensitive matches
// only, so a new family must be added here before content can name it.
const std::vector<std::string>& CatalogueLoader::WeaponKinds() {
  static const std::vector<std::string> kinds = {"RifleGun",
                                                 "TwoMuzzleGun",
                                                 "SingleShotGun",
                                                 "MultiShootGun",
                                                 "BurstGun",
                                                 "SingleShotGunReload",
                                                 "Rocket",
                                                 "Shotgun",
                                                 "FlameGun",
                                                 "LaserCannon",
                                                 "XGun",
                                                 "ParticleBlade",
                                                 "ParticleBlade2Direction",
                                                 "Grenade",
                                                 "Mine"};
  return kinds;
}

// Reads just the fields the catalogue itself needs and keeps the full document beside them, so
// problems in the remaining fields are not reported at this stage.
MapAsset CatalogueLoader::ReadMap(const engine::Json& json, const std::string& file) {
  JsonReader r(json, file);
  return {r.Int("id"), r.Bool("easyMap", false), file, json};
}

MapStyleAsset CatalogueLoader::ReadStyle(const engine::Json& json, const std::string& file) {
  JsonReader r(json, file);
  return {r.Int("id"), file, json};
}

// The returned position is taken as it stands; Load refuses duplicates and gaps once it has read
// the skin files.
std::pair<int, SpiderSkinData> CatalogueLoader::ReadSkin(const JsonReader& r) {
  SpiderSkinData skin;
  skin.skinName = r.String("skinName");
  skin.tayPhaiMaterial = r.ColorValue("tayPhaiMaterial");
  skin.capcap = r.String("capcap");
  skin.spiderMainColor = r.ColorValue("spiderMainColor");
  // The name becomes part of every body-part sprite's label ("Leg_" + name).
  if (skin.skinName.empty() ||
      !std::all_of(skin.skinName.begin(), skin.skinName.end(), [](unsigned char ch) { return std::isalnum(ch); }))
    r.Fail("skinName", "must be letters and digits only (it names the skin's sprites)");
  // Without a look the body wears the skin's main colour and the default details.
  static const engine::Json kNoLook = engine::Json::object();
  // An absent look is read as an empty object, so both cases take the same path and the defaults
  // live in ReadSkinLook alone. The main colour must be known by now because it is passed on as
  // the fallback.
  skin.look = ReadSkinLook(r.Has("look") ? r.Object("look") : JsonReader(kNoLook, r.file(), "look"),
                           skin.spiderMainColor);
  return {r.Int("index"), skin};
}

// The order of reading matters: legs fall back to look.body, which must be settled first. With a
// red main colour and only a green "body", the legs turn green too; without "body" both are red.
// The other colours fall back to the initial values of SpiderSkinLook.
SpiderSkinLook CatalogueLoader::ReadSkinLook(const JsonReader& r, engine::Color mainColor) {
  SpiderSkinLook look;
  look.body = r.ColorValue("body", mainColor);
  look.belly = r.ColorValue("belly", look.belly);
  look.legs = r.ColorValue("legs", look.body);
  look.eyes = r.ColorValue("eyes", look.eyes);
  look.pupils = r.ColorValue("pupils", look.pupils);
  look.marking = r.String("marking", "none");
  const auto& markings = SpiderSkinLook::MarkingNames();
  if (std::find(markings.begin(), markings.end(), look.marking) == markings.end()) {
    std::string all;
    // The separator is skipped while the text is still empty, so the list in the message does not
    // start with a comma.
    for (const auto& m : markings) all += (all.empty() ? "" : ", ") + m;
    r.Fail("marking", "must be one of " + all);
  }
  look.markingColor = r.ColorValue("markingColor", look.markingColor);
  look.decal = r.String("decal", look.decal);
  // The default decal is looked up as well, so the shape library must know it even for skins that
  // name none.
  if (!engine::ShapeLibrary::Find(look.decal)) r.Fail("decal", "names no shape (\"" + look.decal + "\")");
  look.decalColor = r.ColorValue("decalColor", look.decalColor);
  return look;
}

// The full document is stored in the weapon because its template reads further fields from it. If
// a field fails, the unique_ptr frees the half-built weapon.
std::unique_ptr<CatalogueWeapon> CatalogueLoader::ReadWeapon(const engine::Json& json,
                                                             const std::string& file) {
  auto weapon = std::make_unique<CatalogueWeapon>();
  weapon->file = file;
  weapon->json = json;
  JsonReader r(weapon->json, file);
  weapon->kind = r.String("kind");
  const auto& kinds = WeaponKinds();
  if (std::find(kinds.begin(), kinds.end(), weapon->kind) == kinds.end())
    r.Fail("kind", "\"" + weapon->kind + "\" is not a weapon family");

  WeaponIdentifier& id = weapon->identifier;
  id.weaponId = r.Int("weaponId");
  if (id.weaponId < 0) r.Fail("weaponId", "ids are 0 or more");
  id.weaponName = r.String("weaponName");
  id.initUnlocked = r.Bool("initUnlocked", false);
  id.Origin = ReadOrigin(r, "origin");
  id.currencyWeapon = ReadPrice(r, "price");
  id.weaponTexture = r.String("weaponTexture", "");
  std::string color = r.String("colorMain", "Blue");
  if (color == "Blue")
    id.colorMain = WeaponColorMain::Blue;
  else if (color == "Green")
    id.colorMain = WeaponColorMain::Green;
  else if (color == "Orange")
    id.colorMain = WeaponColorMain::Orange;
  else
    r.Fail("colorMain", "expected \"Blue\", \"Green\" or \"Orange\"");
  id.displayOffset = r.Vec2Within("displayOffset", engine::Vector2::zero(), 10.0f);
  id.displaySize = r.Vec2Within("displaySize", engine::Vector2::one(), 10.0f);
  id.defaultParameterLevel = r.IntIn("defaultParameterLevel", 0, 0, kMaxParameterLevel);

  // Holds the types seen so far, so a weapon has at most one entry per type. A second "Damage"
  // entry fails at its own place in the array instead of replacing the first.
  std::set<WeaponParameterType> types;
  for (const auto& pr : r.Array("parameters")) {
    WeaponParameter p = ReadParameter(pr);
    if (!types.insert(p.type).second) pr.Fail("type", WeaponParameterTypeName(p.type) + " is listed twice");
    weapon->property.WeaponParameters.push_back(p);
  }
  return weapon;
}

// idVIP is read before the lists because each finished list is checked against it. That check
// waits until the list is complete, since a missing empty or VIP piece shows only then.
OutfitData CatalogueLoader::ReadOutfits(const JsonReader& r) {
  OutfitData data;
  data.idVIP = r.Int("idVIP", 100);
  const std::pair<const char*, EquipmentType> lists[] = {{"hats", EquipmentType::Hat},
                                                         {"coats", EquipmentType::Coat},
                                                         {"gloves", EquipmentType::Gloves},
                                                         {"shoes", EquipmentType::Shoes}};
  for (const auto& [field, type] : lists) {
    auto* list = data.List(type);
    for (const auto& pr : r.Array(field)) {
      EquipmentProperty piece;
      piece.type = type;
      // The list already fixes the slot, so "type" is optional and may only confirm it. ParseType
      // returns an empty optional for an unknown name, which compares unequal to any slot, so a
      // misspelling fails just as "Coat" among the hats does.
      if (pr.Has("type") && EquipmentProperty::ParseType(pr.String("type")) != type)
        pr.Fail("type", "a piece of the " + std::string(field) + " list must be a " +
                            EquipmentProperty::TypeName(type));
      piece.id = pr.Int("id");
      piece.name = pr.String("name");
      piece.currencyEquipment = ReadPrice(pr, "price");
      piece.healthIncreasePercent = pr.FloatIn("healthIncreasePercent", 0, -100, 1000);
      piece.moveSpeedIncreasePercent = pr.FloatIn("moveSpeedIncreasePercent", 0, -100, 1000);
      piece.damageIncreasePercent = pr.FloatIn("damageIncreasePercent", 0, -100, 1000);
      piece.equipmentSprite = pr.String("sprite", "");
      piece.color = pr.ColorValue("color", engine::Color::white());
      piece.Origin = ReadOrigin(pr, "origin");
      list->push_back(piece);
    }
    CheckOutfitList(r, field, *list, data.idVIP);
  }
  return data;
}

// Tangents left out are 0, which makes the curve flat at that key: {"time": 0, "value": 1} becomes
// the key (0, 1, 0, 0). Without "keys" the curve is empty.
engine::AnimationCurve CatalogueLoader::ReadCurve(const JsonReader& r) {
  std::vector<engine::AnimationCurve::Keyframe> keys;
  for (const auto& kr : r.ArrayOrEmpty("keys"))
    keys.push_back(
        {kr.Float("time"), kr.Float("value"), kr.Float("inTangent", 0), kr.Float("outTangent", 0)});
  return engine::AnimationCurve(std::move(keys));
}

// The two curves are independent; one that is left out stays without keys, which counts as absent.
CurveData CatalogueLoader::ReadCurves(const JsonReader& r) {
  CurveData curves;
  if (r.Has("weaponParameterCurve"))
    curves.weaponParameterCurve = ReadCurve(r.Object("weaponParameterCurve"));
  if (r.Has("weaponParameterUpgradeConsumeCurve"))
    curves.weaponParameterUpgradeConsumeCurve = ReadCurve(r.Object("weaponParameterUpgradeConsumeCurve"));
  return curves;
}

void CatalogueLoader::SortWeapons(std::vector<std::unique_ptr<CatalogueWeapon>>& weapons) {
  std::stable_sort(weapons.begin(), weapons.end(),
                   [](const auto& a, const auto& b) { return GameData::WeaponOrder(*a, *b); });
  // Numbering must follow the sort, so that weaponIndex equals the position in the vector. Adding
  // or moving weapons later calls for another SortWeapons.
  for (size_t i = 0; i < weapons.size(); ++i) weapons[i]->identifier.weaponIndex = static_cast<int>(i);
}

Catalogue CatalogueLoader::Load(const std::string& root) {
  Catalogue c;
  for (const auto& file : Files(root, "maps"))
    c.maps.push_back(ReadMap(engine::Content::LoadJson(file), file));
  // Sorting by id makes the order independent of file names: ids 7, 2, 5 end up as 2, 5, 7.
  std::stable_sort(c.maps.begin(), c.maps.end(),
                   [](const MapAsset& a, const MapAsset& b) { return a.id < b.id; });
  CheckMaps(root, c.maps);

  std::map<int, std::string> styleIds;
  for (const auto& file : Files(root, "styles")) {
    c.styles.push_back(ReadStyle(engine::Content::LoadJson(file), file));
    auto [it, fresh] = styleIds.emplace(c.styles.back().id, file);
    if (!fresh)
      FailAt(file, "id", "style id " + std::to_string(c.styles.back().id) + " is also used by " + it->second);
  }
  // Styles are used by position, so this order decides which one a position means: with ids 5, 2
  // and 9, position 0 is style 2. A new style with a low id shifts those after it.
  std::stable_sort(c.styles.begin(), c.styles.end(),
                   [](const MapStyleAsset& a, const MapStyleAsset& b) { return a.id < b.id; });

  // Keyed by "index", so the walk below meets the skins in position order whatever their files are
  // called. The file name is kept for the messages.
  std::map<int, std::pair<std::string, SpiderSkinData>> skins;
  for (const auto& file : Files(root, "skins")) {
    engine::Json json = engine::Content::LoadJson(file);
    auto [index, skin] = ReadSkin(JsonReader(json, file));
    // Runs before the skin is inserted, so it is compared with earlier files only and never with
    // itself.
    for (const auto& [other, entry] : skins)
      if (entry.second.skinName == skin.skinName)
        FailAt(file, "skinName", "skin name \"" + skin.skinName + "\" is also used by " + entry.first);
    auto [it, fresh] = skins.emplace(index, std::make_pair(file, skin));
    if (!fresh)
      FailAt(file, "index",
             "skin position " + std::to_string(index) + " is also used by " + it->second.first);
  }
  // Keys come in ascending order, so each must equal the number of skins already placed. With
  // positions 0, 1, 3 the third skin finds 2 expected and the message says 2 is missing; a
  // negative position fails at the first step.
  for (auto& [index, entry] : skins) {
    int expected = static_cast<int>(c.skins.size());
    if (index != expected)
      FailAt(entry.first, "index",
             "skin positions run 0, 1, 2, ... without gaps; position " + std::to_string(expected) +
                 " is missing");
    c.skins.push_back(entry.second);
  }
  // The player wears skin 1 and enemies skins 2 to 4.
  if (c.skins.size() < 5)
    FailAt(root + "/skins", "(files)",
           "the game needs at least 5 skins, found " + std::to_string(c.skins.size()));

  for (const auto& file : Files(root, "weapons"))
    c.weapons.push_back(ReadWeapon(engine::Content::LoadJson(file), file));
  CheckWeapons(root, c.weapons);
  SortWeapons(c.weapons);
  // Filled after the sort, so both lists share one order. The weapons live on the heap, so these
  // pointers stay valid when the Catalogue is moved, as long as its `weapons` keep them alive.
  for (auto& w : c.weapons) c.weaponPointers.push_back(w.get());

  std::string outfits = root + "/outfits.json";
  engine::Json outfitJson = engine::Content::LoadJson(outfits);
  c.outfits = ReadOutfits(JsonReader(outfitJson, outfits));

  std::string curves = root + "/curves.json";
  std::error_code ec;
  // The overload with an error code does not throw: a path that cannot be examined counts as not
  // there, and `curves` stays empty. A file that does exist must load correctly.
  if (std::filesystem::exists(curves, ec)) {
    engine::Json curveJson = engine::Content::LoadJson(curves);
    c.curves = ReadCurves(JsonReader(curveJson, curves));
  }
  // Set last, so it is true only when the sections above were read and checked.
  c.loaded = true;
  return c;
}

}  // namespace game
