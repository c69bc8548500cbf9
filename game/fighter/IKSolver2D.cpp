#include "game/fighter/IKSolver2D.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"

namespace game {

using engine::Vector2;

IKChain2D* IKSolver2D::GetChain(int index) {
  if (index < 0 || index >= static_cast<int>(chains.size())) return nullptr;
  return &chains[index];
}

void IKSolver2D::Awake() {
  restRotations_.clear();
  for (auto& c : chains) {
    std::vector<float> rest;
    for (auto& b : c.bones) rest.push_back(b ? b->transform().localRotation() : 0.0f);
    restRotations_.push_back(rest);
  }
}

void IKSolver2D::LateUpdate() { Solve(); }

void IKSolver2D::Solve() {
  for (size_t i = 0; i < chains.size(); ++i) {
    IKChain2D& c = chains[i];
    Vector2 target = c.target ? c.target->transform().position() : c.targetPosition;
    SolveChain(c, target, iterations, tolerance);
    // Keep each bone within its allowed bend from the rest pose.
    if (c.maxBendDegrees > 0 && i < restRotations_.size()) {
      for (size_t b = 0; b < c.bones.size() && b < restRotations_[i].size(); ++b) {
        if (!c.bones[b]) continue;
        float rest = restRotations_[i][b];
        engine::Transform& t = c.bones[b]->transform();
        float d = engine::Mathf::DeltaAngle(rest, t.localRotation());
        d = engine::Mathf::Clamp(d, -c.maxBendDegrees, c.maxBendDegrees);
        t.SetLocalRotation(rest + d);
      }
    }
  }
}

namespace {
// Turns `bone` about its own position so that `point` (moved with it) swings from `from` to
// `to` (directions from the bone's position). False when either is too short to give a turn.
bool TurnBone(engine::Transform& bone, Vector2 from, Vector2 to) {
  if (from.sqrMagnitude() < 1e-8f || to.sqrMagnitude() < 1e-8f) return false;
  bone.SetRotation(bone.rotation() + Vector2::SignedAngle(from, to));
  return true;
}

// For its lifetime (or until Restore), silences the placement listeners (the bodies) of the
// lower bone and the tip, both under the upper bone: the elbow turn moves them, but the wrist
// turn right after places them again, so telling them about the pose in between is wasted work
// (a body set twice ends where it is set last; the arm's bodies are out of the simulation while
// the solver drives them).
class QuietForearm {
 public:
  QuietForearm(engine::Transform& upper, engine::Transform& lower, engine::Transform& tip) {
    if (&lower == &upper || !lower.IsChildOf(&upper)) return;
    Quiet(lower, 0);
    if (&tip != &lower && tip.IsChildOf(&lower)) Quiet(tip, 1);
  }
  ~QuietForearm() { Restore(); }
  QuietForearm(const QuietForearm&) = delete;
  QuietForearm& operator=(const QuietForearm&) = delete;
  // Gives the listeners back; true when any was silenced.
  bool Restore() {
    bool any = false;
    for (auto& [t, l] : muted_)
      if (t) {
        t->SetListener(l);
        t = nullptr;
        any = true;
      }
    return any;
  }

 private:
  void Quiet(engine::Transform& t, int slot) {
    muted_[slot] = {&t, t.listener()};
    t.SetListener(nullptr);
  }
  std::pair<engine::Transform*, engine::TransformListener*> muted_[2] = {};
};

// Exact solution for two bones: the law of cosines places the middle joint, keeping the side
// it bends to now.
void SolveTwoBones(engine::Transform& upper, engine::Transform& lower, engine::Transform& tip,
                   Vector2 target) {
  const Vector2 p0 = upper.position();
  const float l1 = Vector2::Distance(p0, lower.position());
  const float l2 = Vector2::Distance(lower.position(), tip.position());
  if (l1 < 1e-5f || l2 < 1e-5f) return;
  Vector2 toTarget = target - p0;
  const float d = engine::Mathf::Clamp(toTarget.magnitude(), std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
  const float cosA = engine::Mathf::Clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
  const float alpha = std::acos(cosA) * engine::Rad2Deg;
  // Which side the elbow is on now (+ left of the root-to-tip line).
  float side = Vector2::Cross(tip.position() - p0, lower.position() - p0) >= 0 ? 1.0f : -1.0f;
  const float base = engine::DirectionAngle(toTarget.sqrMagnitude() > 1e-8f ? toTarget : tip.position() - p0);
  const Vector2 wantElbowDir = engine::RotateVector({1, 0}, base + side * alpha);
  QuietForearm quiet(upper, lower, tip);
  const bool elbowTurned = TurnBone(upper, lower.position() - p0, wantElbowDir);
  const bool silenced = quiet.Restore();
  const bool wristTurned = TurnBone(lower, tip.position() - lower.position(), target - lower.position());
  // With no wrist turn the forearm's bodies still have to hear where the elbow turn left them
  // (setting the same local rotation again tells them, changing nothing).
  if (silenced && elbowTurned && !wristTurned) lower.SetLocalRotation(lower.localRotation());
}
}  // namespace

float IKSolver2D::SolveChain(IKChain2D& chain, Vector2 target, int iterations, float tolerance) {
  if (!chain.effector || chain.bones.empty()) return 0.0f;
  auto tip = [&] { return chain.effector->transform().position(); };
  if (chain.bones.size() == 2 && chain.bones[0] && chain.bones[1]) {
    SolveTwoBones(chain.bones[0]->transform(), chain.bones[1]->transform(), chain.effector->transform(),
                  target);
    return (tip() - target).magnitude();
  }
  for (int it = 0; it < iterations; ++it) {
    if ((tip() - target).magnitude() <= tolerance) break;
    // From the bone nearest the tip back to the root: turn each so the tip swings toward the
    // target.
    for (int b = static_cast<int>(chain.bones.size()) - 1; b >= 0; --b) {
      if (!chain.bones[b]) continue;
      engine::Transform* bone = &chain.bones[b]->transform();
      const Vector2 pivot = bone->position();
      TurnBone(*bone, tip() - pivot, target - pivot);
    }
  }
  return (tip() - target).magnitude();
}

}  // namespace game
