#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class WeaponManager;

/// Pulls weapons toward an unarmed fighter while the pick-up control is held (least form: it
/// tracks the control; the pull comes with the weapons).
class PickUpVacuum : public engine::Component {
 public:
  engine::Ref<WeaponManager> weaponManager;

  /// The vacuum runs only while the control is held and the hand is trying to pick up.
  void OnEquip(bool isPress);
  bool tryingToVacuum() const { return _tryingToVacuum; }

  void Awake() override;
  bool wantsUpdates() const override { return false; }

 private:
  bool _tryingToVacuum = false;
};

}  // namespace game
