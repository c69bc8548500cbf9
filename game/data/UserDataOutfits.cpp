/*
 * Stores which outfit pieces a player has unlocked and wears, plus the weapon in hand. Each outfit
 * type maps to two keys, one for the list of unlocked ids and one for the worn id. Ownership of a
 * worn piece is tested when it is read, not when it is set, so the stored id and the reported one
 * can differ. Weapon ownership is asked of each weapon's own identifier instead. Changes are
 * stored before their event is raised, so a listener that reads back finds the new state.
 */
#include <algorithm>

#include "engine/store/PreferenceStore.h"
#include "game/data/GameData.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

// Outfit ownership and the worn pieces; weapon choice and ownership.
namespace game {
namespace {

constexpr char kOwnedSeparator = ',';

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

}  // namespace

std::string UserData::UnlockedListKey(EquipmentType type) {
  switch (type) {
    case EquipmentType::Hat:
      return "UnlockedHats";
    case EquipmentType::Coat:
      return "UnlockedCoats";
    case EquipmentType::Gloves:
      return "UnlockedGloves";
    case EquipmentType::Shoes:
      return "UnlockedShoes";
  }
  // An empty key marks a type outside the cases above; callers test for it before touching
  // storage.
  return "";
}

std::string UserData::EquippingKey(EquipmentType type) {
  switch (type) {
    case EquipmentType::Hat:
      return "EquippingHatID";
    case EquipmentType::Coat:
      return "EquippingCoatID";
    case EquipmentType::Gloves:
      return "EquippingGlovesID";
    case EquipmentType::Shoes:
      return "EquippingShoesID";
  }
  return "";
}

int UserData::EquippingEquipmentID(EquipmentType type) {
  std::string key = EquippingKey(type);
  if (key.empty()) return -1;
  int id = Store().GetInt(key, -1);
  // A stored id that is not owned, or not in the catalogue, reads as -1; the stored value itself
  // is left alone.
  return IsHasEquipment(type, id) ? id : -1;
}

// The id is stored unchecked, so passing -1 takes the piece off.
void UserData::SetEquippingEquipmentID(EquipmentType type, int id) {
  std::string key = EquippingKey(type);
  if (key.empty()) return;
  Store().SetInt(key, id);
  onEquipEquipment.Invoke(type, id);
}

int UserData::EquippingHatID() { return EquippingEquipmentID(EquipmentType::Hat); }
int UserData::EquippingCoatID() { return EquippingEquipmentID(EquipmentType::Coat); }
int UserData::EquippingGlovesID() { return EquippingEquipmentID(EquipmentType::Gloves); }
int UserData::EquippingShoesID() { return EquippingEquipmentID(EquipmentType::Shoes); }
void UserData::SetEquippingHatID(int id) { SetEquippingEquipmentID(EquipmentType::Hat, id); }
void UserData::SetEquippingCoatID(int id) { SetEquippingEquipmentID(EquipmentType::Coat, id); }
void UserData::SetEquippingGlovesID(int id) { SetEquippingEquipmentID(EquipmentType::Gloves, id); }
void UserData::SetEquippingShoesID(int id) { SetEquippingEquipmentID(EquipmentType::Shoes, id); }

void UserData::UnlockEquipment(EquipmentType type, int id) {
  std::string key = UnlockedListKey(type);
  if (!key.empty()) {
    auto owned = ProfileStorage::GetIntList(key, kOwnedSeparator);
    // Unlocking 3 when 1 and 3 are stored leaves the list as it is.
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    ProfileStorage::SetIntList(key, owned, kOwnedSeparator);
  }
  // Raised even when the piece was already owned or the type has no key.
  OnUnlockEquipment.Invoke();
}

std::optional<std::vector<int>> UserData::GetUnlockedEquipmentsId(EquipmentType type) {
  std::string key = UnlockedListKey(type);
  if (key.empty()) return std::nullopt;
  return ProfileStorage::GetIntList(key, kOwnedSeparator);
}

bool UserData::IsHasEquipment(EquipmentType type, int id) {
  const EquipmentProperty* piece = GameData::GetEquipmentProperty(type, id);
  if (!piece) return false;
  // Vip pieces count as owned without an entry in the unlocked list, so GetUnlockedEquipmentsId
  // may not name them.
  if (piece->Origin == ItemOrigin::Vip) return true;
  auto owned = GetUnlockedEquipmentsId(type);
  return owned && std::find(owned->begin(), owned->end(), id) != owned->end();
}

// Falls back to weapon 0 and, unlike the outfit getters, makes no ownership test.
int UserData::EquippingWeaponID() { return Store().GetInt("EquippingWeaponID", 0); }

void UserData::SetEquippingWeaponID(int weaponId) {
  Store().SetInt("EquippingWeaponID", weaponId);
  OnEquipWeapon.Invoke();
}

void UserData::UnlockWeapon(int weaponId) {
  if (CatalogueWeapon* weapon = GameData::GetWeapon(weaponId)) weapon->identifier.PrefUnlockWeapon();
}

std::vector<CatalogueWeapon*> UserData::GetOwnerWeaponList() {
  std::vector<CatalogueWeapon*> owned;
  for (CatalogueWeapon* weapon : GameData::weaponPool())
    if (weapon->identifier.PrefIsHasWeapon()) owned.push_back(weapon);
  return owned;
}

}  // namespace game
