#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/CatalogueAssets.h"
#include "game/data/OutfitData.h"
#include "game/data/SpiderSkinData.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {

struct Catalogue;

/// The read-only catalogue of game content: arenas, arena styles, fighter skins, weapons,
/// outfit pieces and the weapon upgrade curves, loaded once at start-up from the content folder.
/// Lookups by an id the catalogue does not hold give null (or the documented fallback).
class GameData {
 public:
  /// Writes "Load Data", loads every content asset from the content root and runs the
  /// first-run and new-version steps on the current profile. A broken content file throws
  /// engine::ContentError naming the file and the field; the catalogue is then left as it was.
  static void LoadData();
  /// The same from another content root (tests, tools).
  static void LoadData(const std::string& contentRoot);
  /// Only loads the content (no profile steps): for tools that must not change the profile.
  static void LoadContent(const std::string& contentRoot);
  /// The first-run step (owning the starter weapons, once per profile) and the new-version step.
  static void RunProfileSteps();
  /// Empties the catalogue (tests).
  static void Clear();
  static bool IsLoaded();

  /// All arenas, by id.
  static const std::vector<MapAsset>& mapPool();
  /// The arenas flagged easy, in mapPool order.
  static std::vector<const MapAsset*> easeMapPool();
  /// Arena looks, by position.
  static const std::vector<MapStyleAsset>& mapStyles();
  /// Fighter looks, by position.
  static const std::vector<SpiderSkinData>& skinDatas();
  /// All weapons in the weapon order (shop, then battle pass, then VIP; coins before gems;
  /// cheaper first); each one's `weaponIndex` is its position here.
  static const std::vector<CatalogueWeapon*>& weaponPool();
  static const OutfitData& outfitData();
  /// The upgrade curves, when the curve asset exists.
  static const std::optional<CurveData>& curveData();
  /// The value curve, or null (straight line) when the asset or its keys are missing.
  static const engine::AnimationCurve* WeaponParameterCurve();
  /// The upgrade price curve, or null (straight line).
  static const engine::AnimationCurve* WeaponParameterUpgradeConsumeCurve();

  /// The weapon with that id, or null.
  static CatalogueWeapon* GetWeapon(int weaponId);
  /// The shop weapons in pool order: the only ones that spawn in arenas.
  static std::vector<CatalogueWeapon*> GetSpawnListWeapon();
  /// The arena with that id, or null.
  static const MapAsset* GetMap(int mapId);
  /// Ids of all arenas, in mapPool order.
  static std::vector<int> GetListIDMapPool();
  /// Ids of the easy arenas, in order.
  static std::vector<int> GetListIDMapPoolEasy();
  /// The skin at position `skinID`; skin 1 for an id at or beyond the count or negative; null
  /// only when the catalogue holds fewer than two skins.
  static const SpiderSkinData* GetSkinData(int skinID);
  /// The outfit list of a type; null for a type outside the four.
  static const std::vector<EquipmentProperty>* GetEquipmentList(EquipmentProperty::EquipmentType type);
  /// The first piece of that type with that id, or null.
  static const EquipmentProperty* GetEquipmentProperty(EquipmentProperty::EquipmentType type, int id);
  /// Number of hats (the upper bound of the random outfit id given to enemies).
  static int GetTotalEquipment();

  /// First-run initialisation done ("LoadedOnceTimeAll", stored 1/0).
  static bool LoadedOnceTimeAll();
  static void SetLoadedOnceTimeAll(bool done);
  /// The application version seen at the last start ("CurrentVersion", default "0.1").
  static std::string CurrentVersion();
  static void SetCurrentVersion(const std::string& version);
  /// The running application's version (the build's version unless replaced, for tests).
  static std::string ApplicationVersion();
  static void SetApplicationVersion(const std::string& version);

  /// The weapon order: true when `a` comes before `b`.
  static bool WeaponOrder(const CatalogueWeapon& a, const CatalogueWeapon& b);

 private:
  static Catalogue& State();
  static void Install(Catalogue catalogue);
};

}  // namespace game
