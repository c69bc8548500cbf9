#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class HingeJoint2D;
class RelativeJoint2D;
}  // namespace engine

namespace game {

class SpiderController;
class Stabilizer;
class SpiderHealthSystem;

/// Holds a loose part (a hand) to the body with a relative joint only while the fighter stands
/// still on the ground; otherwise the part hangs free on its hinge. The joint's offsets are the
/// part's rest pose: a held part is drawn back to it.
class SpiderFreePartPhysic : public engine::Component {
 public:
  engine::Ref<SpiderController> _controller;
  engine::Ref<Stabilizer> _stabilizer;
  engine::Ref<SpiderHealthSystem> _health;
  engine::Ref<engine::HingeJoint2D> hinge;
  engine::Ref<engine::RelativeJoint2D> relative;
  /// The relative joint's maximum force and torque, recorded when created.
  float baseForce = 0.0f;
  float baseTorque = 0.0f;
  /// The joint's angular offset when created: the part's rest angle against the body, degrees.
  float restAngle = 0.0f;

  void Awake() override;
  void FixedUpdate() override;

 private:
  /// Points the hold at the rest angle, plus the whole turns the part is away from it now.
  void TurnRestToNearest();
};

}  // namespace game
