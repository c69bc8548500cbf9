#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

namespace game {

class SpiderController;

/// The streak a sped-up fighter leaves: an effect that follows the fighter's body for as long as
/// the speed item's multiplier is in force, then fades out and removes itself. One per fighter.
class SpeedUpTrail : public engine::Component {
 public:
  engine::Ref<SpiderController> spider;
  engine::Ref<engine::ParticleSystem> trail;

  /// Makes the trail from `templateName` on `fighter` unless it already has one; returns it.
  static SpeedUpTrail* Attach(engine::Scene& scene, const std::string& templateName,
                              SpiderController* fighter);
  /// The fighter is still sped up (alive, with the item's multiplier above 1).
  bool SpedUp() const;
  bool fading() const { return fading_; }

  void LateUpdate() override;

 private:
  bool fading_ = false;
};

}  // namespace game
