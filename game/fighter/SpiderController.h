#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/common/GameplayStat.h"
#include "game/common/ItemType.h"
#include "game/data/EquipmentProperty.h"
#include "game/data/SpiderSkinData.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class LineRenderer;
class AudioSource;
}  // namespace engine

namespace game {

class Stabilizer;
class SpiderHealthSystem;
class WeaponManager;
class WebMaker;
class SpiderParticle;
class SpiderAnimator;
class SpiderEquipmentRenderer;
class SpiderSkinCustomizePSB;
class PlayRandomSound;
class IFighterWeapon;
class SpiderAI;
class Weapon;
class WorldGround;

/// The root component of one fighter, the player's or a computer's. Turns a movement vector and
/// jump presses into forces on the main body, decides when a jump press is a ground jump and
/// when a web shot (the double jump), keeps equipment and item bonuses, immortality, freezing
/// and the teleport sequence, counts kills and distance, and answers the queries the AI, the
/// weapons and the match controller use.
class SpiderController : public engine::Component {
 public:
  SpiderController();
  ~SpiderController() override;

  // --- references (found when created, or set on the template) ---
  engine::Ref<Stabilizer> bodyStabilizer;
  engine::Ref<SpiderParticle> spiderParticle;
  engine::Ref<SpiderHealthSystem> health;
  engine::Ref<WeaponManager> weaponManager;
  engine::Ref<WebMaker> webMaker;
  /// The brain (computer fighters act through it; the player's never starts fighting).
  engine::Ref<SpiderAI> ai;
  engine::Ref<SpiderAnimator> bodyAnimator;
  /// Layers that count as ground for the ground queries.
  engine::LayerMask worldLayerMask;
  /// Layers of fighters (kept for the template; not read here).
  engine::LayerMask playerLayerMask;
  /// The main body that walking, jumping and air control push.
  engine::Ref<engine::Rigidbody2D> bodyRigidbody;
  /// Ground drive force, horizontal air force and jump impulse.
  float movementForce = 0.0f;
  float airControlForce = 0.0f;
  float jumpForce = 0.0f;
  engine::Ref<engine::AudioSource> jumpSound;

  /// Every rigid body under the fighter, collected once when created.
  std::vector<engine::Ref<engine::Rigidbody2D>> rigids;
  /// The point other fighters aim at.
  engine::Ref<engine::GameObject> aimPosition;
  /// The body part webs are shot from.
  engine::Ref<engine::Rigidbody2D> startWebRigidbody;
  /// The fighters this one regards as enemies.
  std::vector<engine::Ref<SpiderController>> enemyList;
  /// Frozen: all bodies static, input ignored.
  bool freeze = false;
  /// May pick up in-match items (the player yes, enemies no).
  bool canTakeItem = false;
  /// Multipliers an item speed-up puts in force, and those in force now.
  float speedUpAmountIncreaseByTakeItem = 5.0f;
  float jumpAmountIncreaseByTakeItem = 2.0f;
  float movementForceMultipliByTakeItem = 1.0f;
  float jumpForceMultipliByTakeItem = 1.0f;
  engine::Ref<PlayRandomSound> equipEquipmentSound;
  /// Worn outfit pieces, one slot per type; empty when nothing is worn.
  std::optional<EquipmentProperty> equipingHat, equipingCoat, equipingGloves, equipingShoes;
  /// A teleport sequence is running.
  bool teleporting = false;
  /// The direction arrow shown on the player's fighter.
  engine::Ref<engine::GameObject> _arrowDirection;
  /// This fighter's match statistics (the match controller may hand over another record).
  GameplayStatPtr stat;
  /// Main-body position at the last distance count; unset until the first count.
  std::optional<engine::Vector2> lastSpiderPosition;
  /// The drawn arm that shoots webs.
  engine::Ref<engine::LineRenderer> renderTayPhai;
  /// The skin in use.
  std::optional<SpiderSkinData> skinData;
  /// Puts a skin's sprites on the body parts.
  engine::Ref<SpiderSkinCustomizePSB> skinCustomize;
  /// The outfit pictures on the body, one renderer per slot and place (a glove on each hand).
  std::vector<engine::Ref<SpiderEquipmentRenderer>> equipmentRenderers;
  /// Set by the match controller on the player's fighter.
  bool IsPlayer = false;

  /// Raised by the health system when this fighter dies: (victim, attacker or null).
  engine::Event<SpiderController*, SpiderController*> OnSpiderDie;
  /// After every ground jump.
  engine::Event<> onJump;
  /// After every web shot made by a jump press.
  engine::Event<> onWebMaker;
  /// The freeze item asks the match to freeze every enemy for this many seconds.
  engine::Event<float> onFreezeAllEnemy;

  // --- input ---
  /// Stores the movement input (zero while stunned or frozen).
  void OnMove(engine::Vector2 value);
  /// A jump press (true) or release (false).
  void OnJump(bool isPress);

  // --- configuration ---
  void SetPosition(engine::Vector2 position);
  void SetBrain(bool isEnable);
  void SetLimitVelocity(float maxVelocity);
  void SetBaseHealth(float baseHealth);
  /// Sets (not adds) health to percent of the maximum.
  void RestoreHealth(float percent);
  void EnableHealBar(bool enable);
  void SetHealBarColor(engine::Color color);
  void SetSkin(int skinID);
  void EquipEquipment(const std::optional<EquipmentProperty>& equipmentProperty);
  void UnEquipEquipmentAll();
  void RegisterEnemies(const std::vector<SpiderController*>& list);
  /// Drops enemies that are gone or dead.
  void CleanEnemyList();
  void EnableArrowDirection(bool isEnable);
  /// Kept for the match screens; has no effect.
  void EnablePreviewWeb(bool isEnable);
  void Freeze(bool playEffect);
  void DeFreeze();
  void SetImmortal(float time);
  void StopImmortal();
  void SpeedUp(float time);
  void NormalSpeed();
  /// The effect of an in-match item (none on a dead fighter).
  void TakeItem(ItemType item);
  void Teleport(engine::Vector2 position, engine::Vector2 forceDirection, engine::Vector2 telegatePos);
  /// Poses a running body (used when the fighter's systems are switched off).
  void ForceRunAnimation();

  // --- bookkeeping ---
  /// Called by a victim's health system on its killer.
  void OnGetKill();
  void SetStunned(bool stunned) { _stunned = stunned; }

  // --- equipment multipliers ---
  float GetTotalMoveSpeedMultiply() const;
  float GetTotalJumpSpeedIncreasePercent() const;
  float GetTotalHealthMultiply() const;
  float GetTotalDamageMultiplyPercent() const;

  // --- queries ---
  bool IsDead() const;
  bool IsStunned() const;
  bool IsGrounded() const;
  bool IsStandingUpright() const;
  bool IsFreeze() const { return freeze; }
  bool IsImmortal() const { return _immortal; }
  bool IsMoving() const { return _movementInput.magnitude() > 0.1f; }
  bool IsHaveWeapon() const;
  IFighterWeapon* GetCurrentWeapon() const;
  IFighterWeapon* GetEquippingWeapon() const { return GetCurrentWeapon(); }
  float GetHealthPercent() const;
  float GetAttackRange() const;
  engine::Vector2 GetPosition() const;
  engine::Vector2 GetUpDirection() const;
  engine::Vector2 GetMoveDirection() const { return _movementInput; }
  engine::Vector2 GetAimPosition() const;
  float GetDistanceTo(engine::Vector2 target) const;
  std::vector<SpiderController*> GetPlayerPools() const;
  SpiderController* GetNearestEnemy() const;
  /// Of the colliders on the ground layers overlapping the circle (`from`, `radius`), the ground
  /// piece other than `ignoreGround` whose collider comes nearest to `from`; null when none.
  WorldGround* GetNearestGround(engine::Vector2 from, float radius, const WorldGround* ignoreGround) const;
  /// The ground piece within 30 units.
  WorldGround* GetStandingGround() const;
  engine::Vector2 GetClosestPointGround() const;
  /// Of the weapons free to be picked up that still have ammunition, the one nearest to the
  /// fighter; null when there is none (or no spawned-weapon register).
  Weapon* GetNearestWeaponCanPickUp() const;
  /// The same, leaving out the weapons for which `skip` is true.
  Weapon* GetNearestWeaponCanPickUp(const std::function<bool(const Weapon*)>& skip) const;
  bool CheckRaycastHitLayer(engine::Vector2 start, engine::Vector2 end,
                            engine::LayerMask targetLayerMask) const;

  // --- the movement rules (public so the AI and tests can read them) ---
  /// The ground tangent: the ground direction turned 90 degrees (+x on a floor below).
  engine::Vector2 GroundTangent() const;
  /// The drive magnitude of `v` along the ground tangent.
  float GetForwardMagnitude(engine::Vector2 v) const;
  void HandleGroundMovement(engine::Vector2 input);
  void TryPushOff(engine::Vector2 direction, float force);
  void Jump(engine::Vector2 inputDirection);
  void DoubleJump(engine::Vector2 inputDirection);
  void AirControl(engine::Vector2 input);

  // --- state read by tests and tools ---
  bool jumpQueued() const { return _jumpQueued; }
  bool doubleJumpQueued() const { return _doubleJumpQueued; }
  float jumpCooldown() const { return _jumpCooldown; }
  float doubleJumpCooldown() const { return _doubleJumpCooldown; }
  int doubleJumpCounter() const { return _doubleJumpCounter; }

  void Awake() override;
  void FixedUpdate() override;

  /// Hashed animation parameter names.
  static const int kMovement, kMovementSpeed, kGrounded, kHanging, kRappelling, kJump;

 private:
  engine::Sequence TeleportSequence(engine::Vector2 position, engine::Vector2 forceDirection,
                                    engine::Vector2 telegatePos);
  void PlayJumpSound();
  void CountDistance();
  float SumOfOutfit(float EquipmentProperty::*field) const;
  /// Shows the picture of outfit `id` in every renderer of the slot (-1: none).
  void ShowOutfit(EquipmentProperty::EquipmentType type, int id);

  bool _jumpQueued = false;
  bool _doubleJumpQueued = false;
  bool _stunned = false;
  engine::Vector2 _movementInput;
  engine::Vector2 _aimInput;
  float _jumpCooldown = 0.0f;
  float _doubleJumpCooldown = 0.0f;
  int _doubleJumpCounter = 0;
  bool _immortal = false;
  // The standing ground of the last query and where the fighter stood then: the brain, the
  // planner and other fighters ask several times a step, and the answer only changes when the
  // fighter moves (a gone ground is asked again).
  mutable engine::Ref<WorldGround> standingGround_;
  mutable bool standingOnGround_ = false;
  mutable std::optional<engine::Vector2> standingAt_;
};

}  // namespace game
