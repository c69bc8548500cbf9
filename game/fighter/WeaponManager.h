#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class AudioSource;
class DistanceJoint2D;
class RelativeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class AimHelper;
class BulletDisplayController;
class IFighterWeapon;
class IKSolver2D;
class SpiderController;
class SpiderHealthSystem;
class Weapon;

/// The fighter's hand: picks up a weapon lying close by, holds it with an arm joint and an IK
/// hand, keeps it pointed along the aim, passes trigger presses on, throws and drops it, and
/// turns knocks on the weapon into knocks on the body and a wobble of the aim.
class WeaponManager : public engine::Component {
 public:
  /// The shoulder whose up axis orients the hold offset.
  engine::Ref<engine::GameObject> leftShoulder;
  engine::Ref<SpiderController> spiderController;
  /// The main body.
  engine::Ref<SpiderHealthSystem> healthSystem;
  engine::Ref<IKSolver2D> ikSolver2D;
  /// The hand's physical bones, switched off while a weapon is held.
  std::vector<engine::Ref<engine::Rigidbody2D>> handLeftBones;
  /// Holds the weapon at a linear and angular offset from the main body.
  engine::Ref<engine::RelativeJoint2D> armJoint;
  /// Keeps the weapon's grip within reach.
  engine::Ref<engine::DistanceJoint2D> distanceLimitJoint;
  engine::LayerMask pickupLayer;
  engine::LayerMask worldLayers;
  engine::Ref<Weapon> equippedWeapon;
  engine::Ref<Weapon> lastWeapon;
  /// Throw impulse.
  float throwForce = 150.0f;
  /// Pull of the arm joint (used when the template gives no joint of its own).
  float armMaxForce = 20000.0f;
  float armMaxTorque = 400000.0f;
  /// Longest distance from the main body to the grip (template without a joint of its own).
  float armReach = 14.0f;
  bool tryingToPickupWeapon = false;
  engine::Ref<engine::AudioSource> wooshSound;
  /// Aim direction in world space.
  engine::Vector2 TargetDirection{1.0f, 0.0f};
  /// Aim wobble from knocks, degrees; decays every physics step.
  float _temporaryAimOffset = 0.0f;
  bool _usingMouse = false;
  engine::Ref<AimHelper> _aimHelper;
  /// Seconds since the hand became empty.
  float sinceDropWeapon = 0.0f;
  bool IsAutoAim = true;
  engine::Ref<BulletDisplayController> _bulletDisplayController;
  /// Where a held weapon sits (teleport reset, knock point).
  engine::Ref<engine::GameObject> targetHold;
  /// Raised whenever the held weapon changes (null: empty hand).
  engine::Event<Weapon*> OnWeaponChange;
  /// Raised when a stunning knock strips the weapon.
  engine::Event<> OnLossWeapon;

  void OnFire(bool isPress);
  /// Pick-up control: with empty hands sets tryingToPickupWeapon; with a weapon a press throws it.
  void OnEquip(bool isPress);
  /// Puts the weapon in hand (null is ignored).
  void EquipWeapon(Weapon* weapon);
  /// Drops the held weapon.
  void UnEquipWeapon();
  /// Throws the held weapon along the aim with a spin.
  void ThrowWeapon();
  void AimDirection(engine::Vector2 aimDirection) { TargetDirection = aimDirection; }
  void AimPosition(engine::Vector2 aimPosition);
  engine::Vector2 GetAimDirection() const { return TargetDirection; }
  engine::Vector2 GetActualAimDir() const;
  void ManualAimDirection(engine::Vector2) {}
  void DisableAutoAim();
  /// A knock on the held weapon: a stunning one strips it; each pushes the body with half the
  /// force and wobbles the aim.
  void AbsorbImpact(engine::Vector2 force, bool stun);
  void EnableWeapon(bool isEnable);
  void ResetWeaponPosition();
  void OnPlayerDied();

  /// The held weapon as the fighter sees it (also a stand-in set through SetEquippedWeapon).
  IFighterWeapon* GetEquippedWeapon() const;
  /// Puts any weapon in hand: a `Weapon` is equipped; another stand-in is only held (tests and
  /// tools); null drops what is held.
  void SetEquippedWeapon(IFighterWeapon* weapon);
  /// Throws so far.
  int throwCount() const { return throws_; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void TryPickup();
  void AimWeapon();
  void DisableArm();
  void FindArmParts();
  void ShowAmmo(Weapon* weapon);
  void HideAmmo();
  engine::Rigidbody2D* MainBody() const;

  IFighterWeapon* standIn_ = nullptr;
  int throws_ = 0;
  engine::Subscription ammoSubscription_;
};

}  // namespace game
