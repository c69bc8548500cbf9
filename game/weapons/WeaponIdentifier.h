#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/common/Currency.h"
#include "game/common/ItemOrigin.h"
#include "game/weapons/WeaponParameter.h"

namespace game {

/// Colour of a weapon's card frame in the screens.
enum class WeaponColorMain { Blue = 0, Green = 1, Orange = 2 };

/// A weapon's catalogue entry: id, name, price, origin, card placement, and the stored
/// ownership and upgrade levels ("Weapon<id>_Unlocked", "Weapon<id>_<Parameter>").
/// Copies share the stored state (it lives in the preference store) but not the listeners.
class WeaponIdentifier {
 public:
  /// An event without arguments that a copy of its owner does not inherit.
  class Notification : public engine::Event<> {
   public:
    Notification() = default;
    Notification(const Notification&) : engine::Event<>() {}
    Notification& operator=(const Notification&) { return *this; }
  };

  /// Owned from the first start (the catalogue applies it once per profile).
  bool initUnlocked = false;
  /// Unique catalogue id; names the preference keys.
  int weaponId = -1;
  /// Position in the sorted weapon pool, set by the catalogue.
  int weaponIndex = -1;
  std::string weaponName;
  ItemOrigin Origin = ItemOrigin::Shop;
  /// Price, in coins or gems.
  Currency currencyWeapon;
  /// Name of the weapon's picture (a shape of the sprite library).
  std::string weaponTexture;
  WeaponColorMain colorMain = WeaponColorMain::Blue;
  /// Placement and size of the picture in a card (card units).
  engine::Vector2 displayOffset;
  engine::Vector2 displaySize = engine::Vector2::one();
  /// Stored level assumed for a parameter never upgraded.
  int defaultParameterLevel = 0;

  /// Raised after the weapon is marked owned.
  Notification onUnlock;
  /// Raised after a parameter was raised one level.
  Notification onUpgradeParameter;
  /// Raised after a refund.
  Notification onRefund;

  /// "Weapon" + id ("Weapon7").
  std::string PrefKey() const;
  /// Whether the weapon is owned (stored 1 under PrefKey + "_Unlocked").
  bool Unlocked() const;
  void SetUnlocked(bool unlocked) const;
  /// Marks the weapon owned, then raises `onUnlock`.
  void PrefUnlockWeapon();
  /// Whether the weapon is owned.
  bool PrefIsHasWeapon() const { return Unlocked(); }
  /// The stored level of a parameter (PrefKey + "_" + type name), `defaultParameterLevel` if none.
  int GetLevelParameter(WeaponParameterType type) const;
  void SetLevelParameter(WeaponParameterType type, int level) const;
  /// Stores the level one higher, then raises `onUpgradeParameter`. Checks no maximum and
  /// spends nothing: the upgrade panel checks and pays first.
  void UpgradeParameter(WeaponParameterType type);
  /// The checked upgrade: raises the parameter one level only while it has levels and is below
  /// its top (stored level + 1 < maxLevel), then raises `onUpgradeParameter`. Spends nothing.
  /// False (nothing stored) at the top or for a parameter without levels.
  bool UpgradeParameter(const WeaponParameter& parameter);
  /// Marks the weapon not owned and every listed parameter's level 0, then raises `onRefund`.
  void PrefRefundWeapon(const std::vector<WeaponParameter>& parameters);

  /// "Blue", "Green", "Orange".
  static std::string ColorName(WeaponColorMain color);
};

}  // namespace game
