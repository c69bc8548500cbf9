#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/common/Currency.h"
#include "game/common/DateTime.h"
#include "game/data/EquipmentProperty.h"

namespace game {

class CatalogueWeapon;

/// The player's profile: currencies, level, outfit and weapon choices, the arena deals, the
/// battle-pass points and two settings. A static facade over the current preference store with
/// no state of its own: every read goes to the store and every set is written at once, and the
/// setters of shared state raise their change events after the write.
class UserData {
 public:
  using EquipmentType = EquipmentProperty::EquipmentType;

  /// Number of arena styles the style deal draws from (ids 0 … 4).
  static constexpr int StyleCount = 5;
  /// Highest battle-pass point total a read gives.
  static constexpr int kMaxBattlePassPoint = 4900;
  /// Highest battle-pass level (levels run 0 … 29).
  static constexpr int kMaxBattlePassLevel = 29;

  // --- Currencies (64-bit amounts stored as decimal texts) ---
  static int64_t Coin();
  /// Stores the balance and raises `OnCoinChange`.
  static void SetCoin(int64_t value);
  static int64_t Gem();
  /// Stores the balance and raises `OnGemChange`.
  static void SetGem(int64_t value);
  /// Adds the amount to the balance of its currency; other currency types are ignored.
  static void EarnCurrency(Currency currency);
  /// True when the coin balance is at least `value`; otherwise raises `OnFlickCoin`.
  static bool CheckCoin(int64_t value);
  static bool CheckGem(int64_t value);
  /// The check, then on success one write of the lowered balance (one change event).
  static bool CheckCoinAndSpent(int64_t value);
  static bool CheckGemAndSpent(int64_t value);
  /// The coin or gem check by the price's type; false for any other type.
  static bool CheckPrice(Currency currency);
  static bool CheckPriceAndSpent(Currency currency);

  // --- Level and settings ---
  /// The highest level the game plays (a stored level beyond it reads as this).
  static constexpr int kMaxLevel = 100000;
  /// The level the player plays next (1 on a fresh profile), within 1..kMaxLevel.
  static int CurrentLevel();
  static void SetCurrentLevel(int level);
  static bool ShowDamage();
  /// Stores the flag and raises `onShowDamageChange`.
  static void SetShowDamage(bool show);
  static bool Vibration();
  /// Stores the flag and raises `onVibrationChange`.
  static void SetVibration(bool on);

  // --- Weapons (ownership lives with the catalogue entries) ---
  /// Catalogue id of the weapon taken into a match (0 on a fresh profile).
  static int EquippingWeaponID();
  /// Stores the id and raises `OnEquipWeapon`.
  static void SetEquippingWeaponID(int weaponId);
  /// Marks the catalogue weapon owned; an id the catalogue does not hold does nothing.
  static void UnlockWeapon(int weaponId);
  /// The owned catalogue weapons, in catalogue order.
  static std::vector<CatalogueWeapon*> GetOwnerWeaponList();

  // --- Outfits ---
  /// The worn piece of a slot while it is owned, else -1 (the stored id is left as it is).
  static int EquippingHatID();
  static int EquippingCoatID();
  static int EquippingGlovesID();
  static int EquippingShoesID();
  /// The same for any slot (-1 for a type outside the four).
  static int EquippingEquipmentID(EquipmentType type);
  /// Each stores the id and raises `onEquipEquipment(type, id)`.
  static void SetEquippingHatID(int id);
  static void SetEquippingCoatID(int id);
  static void SetEquippingGlovesID(int id);
  static void SetEquippingShoesID(int id);
  static void SetEquippingEquipmentID(EquipmentType type, int id);
  /// Adds the id to the owned list of the type (once), then raises `OnUnlockEquipment`.
  static void UnlockEquipment(EquipmentType type, int id);
  /// The owned ids of a type (empty when none); nothing for a type outside the four.
  static std::optional<std::vector<int>> GetUnlockedEquipmentsId(EquipmentType type);
  /// Whether the piece is owned: a catalogue piece that is VIP, or whose id is in the owned list.
  static bool IsHasEquipment(EquipmentType type, int id);

  // --- Arena deals: each id once before any repeats, across restarts ---
  static int GetRandomEasyMapId();
  static int GetRandomMapId();
  /// Deals 0 … StyleCount - 1 whatever the number of styles in the catalogue.
  static int GetRandomMapStyleId();
  static std::vector<int> EasyMapLeft();
  static std::vector<int> MapLeft();
  static std::vector<int> StyleLeft();

  // --- Battle pass ---
  /// The stored points, read clamped to 0 … 4900.
  static int BattlePassPoint();
  /// Stores the points unclamped and raises `OnBattlePassPointChange`.
  static void SetBattlePassPoint(int points);
  /// Points / 100 clamped to 0 … 29.
  static int BattlePassLevel();
  /// The day the battle pass was last upgraded (1970-01-01 on a fresh profile).
  static DateTime BattlePassUpgradeDateTime();
  static void SetBattlePassUpgradeDateTime(DateTime day);

  // --- Change events (raised after the store was written) ---
  static inline engine::Event<> OnCoinChange;
  static inline engine::Event<> OnGemChange;
  static inline engine::Event<> OnEquipWeapon;
  static inline engine::Event<EquipmentType, int> onEquipEquipment;
  static inline engine::Event<> OnUnlockEquipment;
  static inline engine::Event<> OnBattlePassPointChange;
  static inline engine::Event<> onShowDamageChange;
  static inline engine::Event<> onVibrationChange;
  /// A coin check failed: the top bar's coin counter flashes (it listens; the profile does not
  /// need it to be there).
  static inline engine::Event<> OnFlickCoin;
  /// A gem check failed.
  static inline engine::Event<> OnFlickGem;

  /// Drops every listener of every event (tests).
  static void ClearEvents();

  /// The stored key of an outfit slot's owned list ("UnlockedHats"), "" outside the four.
  static std::string UnlockedListKey(EquipmentType type);
  /// The stored key of an outfit slot's worn piece ("EquippingHatID"), "" outside the four.
  static std::string EquippingKey(EquipmentType type);
};

}  // namespace game
