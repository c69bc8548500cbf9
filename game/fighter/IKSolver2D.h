#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// One chain of bones for `IKSolver2D`: bone nodes from the root to the last bone, and the
/// effector, a node at the tip of the last bone (usually its child). The solver turns the bones
/// so that the effector reaches the target.
struct IKChain2D {
  std::vector<engine::Ref<engine::GameObject>> bones;
  engine::Ref<engine::GameObject> effector;
  /// Target node; when none, `targetPosition` (world) is used.
  engine::Ref<engine::GameObject> target;
  engine::Vector2 targetPosition;
  /// Largest turn of one bone relative to its rest pose, degrees (<= 0: free).
  float maxBendDegrees = 0.0f;
};

/// A small 2D inverse-kinematics solver: cyclic coordinate descent over each chain, run every
/// frame after the updates while enabled. Moves only the bone nodes' rotations (no physics), so
/// it suits drawn arms that reach for a point.
class IKSolver2D : public engine::Component {
 public:
  std::vector<IKChain2D> chains;
  /// Passes over a chain per solve.
  int iterations = 8;
  /// Stop once the effector is this close to the target (game units).
  float tolerance = 0.05f;

  /// The chain at `index` (the first chain drives most arms); null when out of range.
  IKChain2D* GetChain(int index);
  /// Solves every chain now.
  void Solve();
  /// Solves one chain toward a world point; returns the final effector distance to it.
  static float SolveChain(IKChain2D& chain, engine::Vector2 target, int iterations, float tolerance);

  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<std::vector<float>> restRotations_;
};

}  // namespace game
