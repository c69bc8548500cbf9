#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/IDamageable.h"
#include "game/common/IDisintegrateable.h"
#include "game/fighter/IFighterWeapon.h"
#include "game/weapons/WeaponIdentifier.h"
#include "game/weapons/WeaponParameterData.h"
#include "game/weapons/WeaponProperty.h"

namespace engine {
class AudioSource;
class Collider2D;
class ImpulseSource;
class Rigidbody2D;
}  // namespace engine

namespace game {

class PhaseInEffect;
class PickupEffects;
class SpawnedWeaponEntry;
class WeaponManager;

/// The base of everything a fighter can pick up and use. A free body in the arena ("Pickup"
/// layer) until a weapon manager equips it; then held by the fighter's arm ("Weapon" layer, no
/// collisions with its holder) and triggered through `Use`. It keeps the parameter levels in
/// force for this instance, the ammunition counter (which feeds the holder's `shoot`
/// statistic), answers hits as an `IDamageable`, limits its own speed and throws itself away
/// when held empty.
class Weapon : public engine::Component, public IDamageable, public IDisintegrateable, public IFighterWeapon {
 public:
  /// Catalogue entry (id, name, price, stored levels).
  WeaponIdentifier Identifier;
  /// The parameters this weapon has and their ranges.
  WeaponProperty Property;
  /// The parameter levels in force for this instance.
  std::vector<WeaponParameterData> ParameterDatas;
  bool equipped = false;
  /// Remaining ammunition (blades: remaining reliability). Set through SetCurrentAmmo.
  float currentAmmo = 0.0f;
  /// Muzzle / emission point.
  engine::Ref<engine::GameObject> point;
  /// Where the hand holds the weapon.
  engine::Ref<engine::GameObject> grip;
  /// Offset from the shoulder: x along the aim, y across it.
  engine::Vector2 holdOffset{8.0f, 0.0f};
  engine::Ref<engine::Rigidbody2D> weaponBody;
  engine::Ref<engine::Collider2D> weaponCollider;
  engine::Ref<engine::AudioSource> equipSound;
  engine::Ref<engine::AudioSource> dissolveSound;
  /// The manager that last held this weapon; kept after a drop or a throw.
  engine::Ref<WeaponManager> ownerWeaponManager;
  engine::Ref<PhaseInEffect> phaseInEffect;
  engine::Ref<PickupEffects> _pickupEffects;
  bool CanPickUp = true;
  bool isDissolving = false;
  /// Distance at which the AI engages with this weapon.
  float AttackRange = 60.0f;
  /// Guns: the out-of-ammunition switch-off has been done.
  bool _disabled = false;
  engine::Ref<engine::ImpulseSource> _cameraImpulse;
  /// Hits already taken this frame (the same record object acts once per frame).
  std::vector<DamageInformationPtr> damageInfos;
  /// Raised with currentAmmoPercent on every ammunition change.
  engine::Event<float> OnAmmoChange;
  /// Raised on every equip.
  engine::Event<> OnPickup;

  // --- virtual operations ---
  SpiderController* Spider() override;
  bool IsMain() override { return true; }
  virtual float currentAmmoPercent();
  void RestoreAmmo() override;
  /// Holder's damage multiplier x the Damage parameter, truncated.
  virtual int damage();
  virtual int MAXAmmo();
  virtual float accurate();
  /// Shots per second.
  virtual float shootingRate();
  virtual float recoil();
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  /// Puts these levels in force (the defaults when empty), then SetProperty().
  virtual void SetParameter(const std::vector<WeaponParameterData>& parameterDatas);
  /// Pushes parameter values into the weapon's parts; the base fills the ammunition.
  virtual void SetProperty();
  virtual void Equip(WeaponManager* weaponManager);
  virtual void UnEquip();
  virtual void OnThrow(engine::Vector2 targetDirection);
  /// The trigger; the base does nothing.
  void Use(bool isPress) override;
  void Impact(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Damage(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Disintegrate(bool isStatic) override;
  float GetAttackRange() override { return AttackRange; }

  // --- plain operations ---
  int WeaponId() override { return Identifier.weaponId; }
  float CurrentAmmo() const { return currentAmmo; }
  /// Stores the ammunition, raises OnAmmoChange and counts the used amount into the holder's
  /// `shoot` statistic (a refill counts nothing). A blade's wear is no shot: it passes false.
  void SetCurrentAmmo(float value, bool countAsShots = true);
  /// The level in force for a type; 0 when none is listed.
  int GetLevelOfParameter(WeaponParameterType type) const;
  /// The value of a parameter at this instance's level.
  float ParameterValue(WeaponParameterType type) const;
  engine::Vector2 GetPosition() const;
  std::vector<WeaponParameter> GetWeaponParameters() const { return Property.WeaponParameters; }
  void OnDestroy() override;

  // --- parameter-level records and refund ---
  /// One record per parameter, in list order, each at level 0.
  std::vector<WeaponParameterData> DefaultParameterDatas() const;
  /// One record per parameter at the level stored for this weapon (the player's own weapon).
  std::vector<WeaponParameterData> PrefGetWeaponParameterDatas() const;
  /// One record per parameter at a level drawn for the arena's weapons from the player's
  /// current level (the argument is not used).
  std::vector<WeaponParameterData> GetWeaponParameterDatasForLevelPlaying(int currentPlayingLevel) const;
  /// Half of (price + coins spent on upgrades), truncated.
  int GetCoinRefund() const;
  /// Pays the refund, then marks the weapon not owned with every level 0.
  void PrefRefundWeapon();

  static std::vector<WeaponParameterData> DefaultParameterDatas(const WeaponProperty& property);
  static std::vector<WeaponParameterData> PrefGetWeaponParameterDatas(const WeaponProperty& property,
                                                                      const WeaponIdentifier& identifier);
  static std::vector<WeaponParameterData> GetWeaponParameterDatasForLevelPlaying(
      const WeaponProperty& property);
  static int GetCoinRefund(const WeaponProperty& property, const WeaponIdentifier& identifier);

 protected:
  /// True when this record object was already taken this frame; otherwise remembers it.
  bool TakeOncePerFrame(const DamageInformationPtr& info);
  /// Its entry in the match's spawned-weapon register, made when a register exists.
  engine::Ref<SpawnedWeaponEntry> _spawnedEntry;
};

}  // namespace game
