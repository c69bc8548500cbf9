#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class IFighterWeapon;

/// The fighter's weapon hand, in its least form: it holds a weapon, passes trigger presses to
/// it and tracks the pick-up control. (Picking up, aiming, throwing and the arm come with the
/// weapons.)
class WeaponManager : public engine::Component {
 public:
  /// The pick-up control is held while unarmed.
  bool tryingToPickupWeapon = false;
  /// Raised whenever the held weapon changes.
  engine::Event<IFighterWeapon*> OnWeaponChange;

  IFighterWeapon* GetEquippedWeapon() const { return equipped_; }
  /// Puts `weapon` in hand (null empties it). The weapon must outlive its holding.
  void SetEquippedWeapon(IFighterWeapon* weapon);
  /// Trigger press or release for the held weapon.
  void OnFire(bool isPress);
  /// Pick-up control: with empty hands it sets tryingToPickupWeapon; with a weapon a press
  /// throws it.
  void OnEquip(bool isPress);
  /// Drops the held weapon.
  void UnEquipWeapon();
  void ThrowWeapon();
  /// Puts the held weapon back at the hold point (teleport).
  void ResetWeaponPosition() {}
  /// Presses seen, for the input tests.
  int throwCount() const { return throws_; }
  bool wantsUpdates() const override { return false; }

 private:
  IFighterWeapon* equipped_ = nullptr;
  int throws_ = 0;
};

}  // namespace game
