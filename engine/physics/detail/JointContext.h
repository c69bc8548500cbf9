#pragma once
// Internal to engine/physics: what a joint subclass needs to make its Box2D joint.
#include "engine/physics/detail/Box2DBridge.h"

namespace engine {

class Rigidbody2D;

struct JointContext {
  b2World& world;
  b2Body* bodyA;        // the joint's own body
  b2Body* bodyB;        // the connected body, or the world's ground body
  b2Vec2 localAnchorA;  // meters, in bodyA's frame
  b2Vec2 localAnchorB;
  bool collideConnected;
  Rigidbody2D* own;
  Rigidbody2D* connected;  // null for the world

  /// Fills the fields every anchored Box2D joint definition shares.
  template <class Def>
  void Fill(Def& def) const {
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = localAnchorA;
    def.localAnchorB = localAnchorB;
    def.collideConnected = collideConnected;
  }
};

}  // namespace engine
