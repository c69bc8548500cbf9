#pragma once
#include <string>

#include "game/weapons/Weapon.h"

namespace game {

/// A hand grenade: a press of the trigger arms it (the fuse runs, the lamp blinks and beeps);
/// the holder throws it or it goes off in the hand. A hit arms an idle grenade and sets off an
/// armed one; real damage or a death zone sets it off at once. The blast is credited to the
/// fighter that last held it.
class Grenade : public Weapon {
 public:
  /// Explosion template.
  std::string explosion;
  /// The blinking lamp.
  engine::Ref<engine::GameObject> lights;
  float blinkInterval = 0.25f;
  /// Fuse, seconds.
  float armTime = 2.5f;
  engine::Ref<engine::AudioSource> beepSound;
  /// The rumble of an armed grenade out of the hand (its volume follows the roll); optional.
  engine::Ref<engine::AudioSource> rollSound;
  bool _armed = false;
  float _timeToExplode = 0.0f;
  float _timeToBlink = 0.0f;

  float accurate() override { return 100.0f; }
  int MAXAmmo() override { return 1; }
  void Start() override;
  void Update() override;
  void Use(bool isPress) override;
  void UnEquip() override;
  void Impact(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Damage(const DamageInformationPtr& info, SpiderController* attacker) override;
  void Disintegrate(bool isStatic) override;

  /// Layer of an armed grenade or mine out of the hand: it bounces off fighters as well as the
  /// world (a lying weapon's "Pickup" layer passes through them).
  static constexpr const char* kArmedLayer = "Weapon";

  void Arm();
  /// Makes the blast and removes the grenade; only the first call acts.
  void Explode();
  bool exploded() const { return exploded_; }
  bool armed() const { return _armed; }

 private:
  void UpdateRollSound();

  bool exploded_ = false;
  // The hit that armed it: a blast pushes every physics step with records of one id, and only
  // its first push arms; the rest must not set the grenade off before its fuse.
  std::string armedBy_;
};

/// True when `info` comes from the same blast (or hit) as `armedBy`.
bool SameHit(const DamageInformationPtr& info, const std::string& armedBy);

/// Makes a copy of `explosion` at `weapon` (credited to the fighter that last held it), drops
/// the weapon from the hand still holding it and removes it. Shared by grenades and mines.
engine::GameObject* ExplodeWeapon(Weapon& weapon, const std::string& explosion);
/// Stops (or restores) collisions between a thrown weapon and every solid collider of the
/// fighter that last held it, so that it leaves the hand cleanly.
void IgnoreThrower(Weapon& weapon, bool ignore);
/// Toggles a lamp; returns true when it turned on.
bool ToggleLamp(engine::GameObject* lamp);

}  // namespace game
