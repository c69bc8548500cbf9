#pragma once
#include <vector>

#include "engine/physics/LayerMask.h"
#include "game/weapons/Weapon.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleField;

/// Which blade tactics the AI uses.
enum class BladeType { OneD = 0, TwoD = 1 };

/// The base of the energy blades: one or two particle fields with a force field inside, lit
/// while held (and for 3 s after a throw), sized by the blade's length and what is left of its
/// reliability, shortened against walls. Every new hit the blade itself takes costs a point of
/// reliability; a worn-out blade is thrown away and dissolves. The blade never cuts its holder.
class BaseBlade : public Weapon {
 public:
  BladeType bladeType = BladeType::OneD;

  // --- the first (or only) blade field ---
  engine::Ref<ParticleField> particleField;
  engine::Ref<engine::ParticleSystem> struggleParticles;
  /// Base of the blade, where the wall probe starts.
  engine::Ref<engine::GameObject> laserOrigin;
  engine::Ref<engine::AudioSource> struggleSound;
  float _defaultStruggleVolume = 1.0f;
  float _defaultStruggleEmission = 0.0f;

  /// Full blade size: (1, bladeLength).
  engine::Vector2 baseSize{1, 10};
  /// Base push of the blade's field.
  float force = 50.0f;
  float chargeRatePerSec = 100.0f;
  float maxChargeTime = 1.0f;
  engine::Ref<engine::ParticleSystem> chargeParticles;
  engine::Ref<engine::AudioSource> offSound, chargeAttackSound, chargeSound, attackWooshSound, beamSound;
  float _defaultChargeVolume = 1.0f;
  float _defaultChargeAttackVolume = 1.0f;
  float _defaultChargeEmission = 0.0f;
  float _onCooldownTill = 0.0f;
  bool _charging = false;
  bool _readyForAbilities = true;
  float _charge = 0.0f;
  engine::Vector2 _normalHoldOffset;
  /// What the wall probe meets (the arena's ground layers).
  engine::LayerMask worldLayers;

  /// Seconds the blade stays lit after a throw.
  static constexpr float kThrownLitSeconds = 3.0f;

  float bladeLength();
  float reliability();
  float currentAmmoPercent() override;
  float accurate() override { return 50.0f; }
  void Awake() override;
  void SetProperty() override;
  void RestoreAmmo() override;
  void Equip(WeaponManager* weaponManager) override;
  void UnEquip() override;
  void OnThrow(engine::Vector2 targetDirection) override;
  void Impact(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Damage(const DamageInformationPtr& info, SpiderController* attacker) override;

  void TurnOn();
  void TurnOff();
  /// Each field's push = its base + extra.
  void ModifyForce(float extra);
  /// The holder's skin colour on the blade.
  void ChangeBladeColor();
  /// Ends any charge: no charge, base push, ready.
  virtual void ResetBlade();
  /// True while the blade field (every field of a double blade) is lit.
  bool IsOn() const;

  /// One blade field with its wall probe, sparks and sounds.
  struct Edge {
    engine::Ref<ParticleField>* field;
    engine::Ref<engine::ParticleSystem>* struggle;
    engine::Ref<engine::GameObject>* origin;
    engine::Ref<engine::AudioSource>* sound;
    float* defaultVolume;
    float* defaultEmission;
    engine::Vector2* currentSize;
    /// +1: the blade runs along the weapon's up axis; -1: against it.
    float direction;
  };
  virtual std::vector<Edge> Edges();
  /// The field's current size.
  engine::Vector2 CurrentSize(size_t edge = 0);

 protected:
  /// Wall probe of one field: shortens it against a wall and sparks there.
  void CheckDistance(const Edge& edge);
  void TryResizeSaber(const Edge& edge, engine::Vector2 wanted);
  void StartStruggle(const Edge& edge, float strength, engine::Vector2 at);
  void StopStruggle(const Edge& edge);
  /// The physics step's shared part: the weapon step, then false when a field is off (the
  /// sparks and hum stop), else the hum and the wall probes.
  bool BladeStep();
  /// Takes the remembered sizes, volumes and emission rates, switches the blade off.
  void SetUpFields();
  SpiderController* Holder() const;

  engine::Vector2 _currentSize;
  engine::Ref<WeaponManager> formerOwner_;
};

}  // namespace game
