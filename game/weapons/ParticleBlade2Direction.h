#pragma once
#include "game/weapons/BaseBlade.h"

namespace game {

/// The double blade: two fields pointing opposite ways. While the trigger is held (and the
/// blade is in a hand) it whirls the holder's aim 25 to 30 degrees per physics step; each new
/// press reverses the whirl.
class ParticleBlade2Direction : public BaseBlade {
 public:
  engine::Ref<ParticleField> particleField2;
  engine::Ref<engine::ParticleSystem> struggleParticles2;
  engine::Ref<engine::GameObject> laserOrigin2;
  engine::Ref<engine::AudioSource> struggleSound2;
  float _defaultStruggleVolume2 = 1.0f;
  float _defaultStruggleEmission2 = 0.0f;
  /// The trigger is held.
  bool IsUsing = false;
  int rotateDirection = 1;

  ParticleBlade2Direction() { bladeType = BladeType::TwoD; }
  void Use(bool isPress) override;
  void FixedUpdate() override;
  void UnEquip() override;
  void OnThrow(engine::Vector2 targetDirection) override;
  std::vector<Edge> Edges() override;

 private:
  engine::Vector2 _currentSize2;
};

}  // namespace game
