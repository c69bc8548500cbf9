/*
 * Holds one process-wide catalogue and answers lookups from it. A load builds a complete new
 * catalogue, moves it over the old one in a single step and then runs the profile steps, which
 * need the weapons already in place. Pool accessors return references into that catalogue and
 * lookups return pointers into it, so a result must not be kept across a later load or clear. The
 * first-run and version marks live in the preference store instead and survive both.
 */
#include "game/data/GameData.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/CatalogueLoader.h"
#include "game/data/ProfileStorage.h"

namespace game {
namespace {

// Built on the first call, so it is ready whenever it is asked for. The reference is writable:
// SetApplicationVersion assigns through it.
std::string& AppVersion() {
  static std::string version = SILKSTRIKE_VERSION;
  return version;
}

// Rank for WeaponOrder, lower first. A value outside the three cases gets 3 and so sorts after
// VIP.
int OriginGroup(ItemOrigin origin) {
  switch (origin) {
    case ItemOrigin::Shop:
      return 0;
    case ItemOrigin::BattlePass:
      return 1;
    case ItemOrigin::Vip:
      return 2;
  }
  return 3;
}

// Turns a curve without keys into null, so callers test one thing only. The result points at the
// argument itself, which must therefore be a catalogue member and not a temporary.
const engine::AnimationCurve* NonEmpty(const engine::AnimationCurve& curve) {
  return curve.empty() ? nullptr : &curve;
}

}  // namespace

Catalogue& GameData::State() {
  static Catalogue catalogue;
  return catalogue;
}

// The parameter is complete before the assignment starts, so a loader that throws never reaches
// this body and the old catalogue stays.
void GameData::Install(Catalogue catalogue) { State() = std::move(catalogue); }

void GameData::LoadData() { LoadData(engine::Content::Root()); }

void GameData::LoadData(const std::string& contentRoot) {
  engine::Log::Info("Load Data");
  LoadContent(contentRoot);
  RunProfileSteps();
}

void GameData::LoadContent(const std::string& contentRoot) { Install(CatalogueLoader::Load(contentRoot)); }

// Run this after the content is loaded: with an empty pool the first-run flag would still be set,
// and later starts would skip the starter weapons.
void GameData::RunProfileSteps() {
  // One commit for all of it: a kill halfway must not leave "loaded once" without the starter
  // weapons it stands for.
  engine::PreferenceStore::Batch batch(engine::PreferenceStore::Current());
  if (!LoadedOnceTimeAll()) {
    SetLoadedOnceTimeAll(true);
    engine::Log::Info("Load Once Time All");
    for (CatalogueWeapon* weapon : weaponPool())
      if (weapon->identifier.initUnlocked) weapon->identifier.PrefUnlockWeapon();
  }
  std::string version = ApplicationVersion();
  // Any difference counts, a lower version included, because the texts are compared for equality
  // and not ranked.
  if (version != CurrentVersion()) {
    SetCurrentVersion(version);
    engine::Log::Info("Load Once Time New Version");
  }
}

void GameData::Clear() { Install(Catalogue{}); }

bool GameData::IsLoaded() { return State().loaded; }

const std::vector<MapAsset>& GameData::mapPool() { return State().maps; }

// The pointers refer to elements of the stored map list, so only the returned vector belongs to
// the caller.
std::vector<const MapAsset*> GameData::easeMapPool() {
  std::vector<const MapAsset*> easy;
  for (const auto& m : State().maps)
    if (m.easyMap) easy.push_back(&m);
  return easy;
}

const std::vector<MapStyleAsset>& GameData::mapStyles() { return State().styles; }
const std::vector<SpiderSkinData>& GameData::skinDatas() { return State().skins; }
const std::vector<CatalogueWeapon*>& GameData::weaponPool() { return State().weaponPointers; }
const OutfitData& GameData::outfitData() { return State().outfits; }
const std::optional<CurveData>& GameData::curveData() { return State().curves; }

const engine::AnimationCurve* GameData::WeaponParameterCurve() {
  // Bound by reference on purpose: a copy would die at the return and leave the returned pointer
  // dangling.
  const auto& curves = State().curves;
  return curves ? NonEmpty(curves->weaponParameterCurve) : nullptr;
}

const engine::AnimationCurve* GameData::WeaponParameterUpgradeConsumeCurve() {
  const auto& curves = State().curves;
  return curves ? NonEmpty(curves->weaponParameterUpgradeConsumeCurve) : nullptr;
}

// Scans the pool and gives the first match. The pointer is not const, so changes made through it
// reach the shared catalogue entry.
CatalogueWeapon* GameData::GetWeapon(int weaponId) {
  for (CatalogueWeapon* weapon : weaponPool())
    if (weapon->identifier.weaponId == weaponId) return weapon;
  return nullptr;
}

std::vector<CatalogueWeapon*> GameData::GetSpawnListWeapon() {
  std::vector<CatalogueWeapon*> spawn;
  for (CatalogueWeapon* weapon : weaponPool())
    if (weapon->identifier.Origin == ItemOrigin::Shop) spawn.push_back(weapon);
  return spawn;
}

const MapAsset* GameData::GetMap(int mapId) {
  for (const auto& m : State().maps)
    if (m.id == mapId) return &m;
  return nullptr;
}

std::vector<int> GameData::GetListIDMapPool() {
  std::vector<int> ids;
  for (const auto& m : State().maps) ids.push_back(m.id);
  return ids;
}

std::vector<int> GameData::GetListIDMapPoolEasy() {
  std::vector<int> ids;
  for (const MapAsset* m : easeMapPool()) ids.push_back(m->id);
  return ids;
}

// The id is a position, not a stored field. With five skins, 4 gives the last one, while 5 and -1
// give skin 1. With a single skin, 0 still finds it but 1 gives null.
const SpiderSkinData* GameData::GetSkinData(int skinID) {
  const auto& skins = State().skins;
  if (skinID >= 0 && skinID < static_cast<int>(skins.size())) return &skins[static_cast<size_t>(skinID)];
  return skins.size() > 1 ? &skins[1] : nullptr;
}

const std::vector<EquipmentProperty>* GameData::GetEquipmentList(EquipmentProperty::EquipmentType type) {
  return State().outfits.List(type);
}

const EquipmentProperty* GameData::GetEquipmentProperty(EquipmentProperty::EquipmentType type, int id) {
  const auto* list = GetEquipmentList(type);
  if (!list) return nullptr;
  for (const auto& piece : *list)
    if (piece.id == id) return &piece;
  return nullptr;
}

// The size of the hat list, with the empty and VIP pieces counted, and not the highest hat id.
int GameData::GetTotalEquipment() { return static_cast<int>(State().outfits.hats.size()); }

bool GameData::LoadedOnceTimeAll() { return ProfileStorage::GetBool("LoadedOnceTimeAll", false); }
void GameData::SetLoadedOnceTimeAll(bool done) { ProfileStorage::SetBool("LoadedOnceTimeAll", done); }

std::string GameData::CurrentVersion() {
  return engine::PreferenceStore::Current().GetString("CurrentVersion", "0.1");
}
void GameData::SetCurrentVersion(const std::string& version) {
  engine::PreferenceStore::Current().SetString("CurrentVersion", version);
}

std::string GameData::ApplicationVersion() { return AppVersion(); }
void GameData::SetApplicationVersion(const std::string& version) { AppVersion() = version; }

// Compares origin, then coin against other currencies, then price. A shop weapon at 900 coins
// precedes one at 10 gems, and 500 coins precedes 900. Two weapons equal in all three give false
// both ways, as a sort's comparator must.
bool GameData::WeaponOrder(const CatalogueWeapon& a, const CatalogueWeapon& b) {
  const auto& x = a.identifier;
  const auto& y = b.identifier;
  int gx = OriginGroup(x.Origin), gy = OriginGroup(y.Origin);
  if (gx != gy) return gx < gy;
  bool coinX = x.currencyWeapon.type == Currency::CurrencyType::Coin;
  bool coinY = y.currencyWeapon.type == Currency::CurrencyType::Coin;
  // Exactly one of the two costs coins here, so coinX alone says whether `a` is that one.
  if (coinX != coinY) return coinX;
  return x.currencyWeapon.value < y.currencyWeapon.value;
}

}  // namespace game
