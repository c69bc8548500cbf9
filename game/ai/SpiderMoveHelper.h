#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace game {

class SpiderController;
class WorldGround;

/// The movement planner of a computer-controlled fighter. The brain gives it a target
/// position; every physics step it turns that into the inputs a player would give (a movement
/// direction, a jump press, a web shot), so the fighter walks along its platform, jumps across
/// to another one or swings there on a web. Idle until `canControl` is set (the fighter's
/// `SetBrain`) and a target is active.
class SpiderMoveHelper : public engine::Component {
 public:
  /// Seconds of physics time after which a web sequence lets go even if the fighter never
  /// lands (hanging under a ceiling would otherwise keep it, and all movement, for ever).
  static constexpr float kWebHoldLimit = 3.0f;
  /// Length of a jump sequence's steering, seconds of physics time.
  static constexpr float kJumpSteerTime = 0.5f;
  /// Seconds a walk may push without getting anywhere (against a wall, a step, another
  /// fighter) before the fighter jumps, and how far it must get to count as moving.
  static constexpr float kStallTime = 0.8f;
  static constexpr float kStallDistance = 4.0f;
  /// How far beyond the ends of a piece the fighter still counts as beneath it.
  static constexpr float kBesideEnd = 10.0f;
  /// How close to the ends of its own ground a walk out from under a piece may take the fighter.
  static constexpr float kEdgeMargin = 10.0f;
  /// Seconds the planner keeps climbing a piece that stood in its way before it gives up and
  /// goes for the target directly again.
  static constexpr float kClimbTime = 8.0f;

  /// Writes decision codes (1 to 4) to the log.
  bool debug = false;
  /// World geometry for the line-of-sight rays.
  engine::LayerMask worldLayerMask;
  engine::Ref<SpiderController> _spiderController;
  /// A move target is active.
  bool moveQueue = false;
  /// The position to reach, world units.
  engine::Vector2 TargetMovePosition;
  /// Ground under the fighter and ground nearest the target, refreshed every planner step.
  engine::Ref<WorldGround> StandingGround;
  engine::Ref<WorldGround> TargetMoveGround;
  /// Closest points of the standing ground's collider to the fighter and to the target.
  engine::Vector2 RealStandingPositionInGround;
  engine::Vector2 RealTargetMovePositionInGround;
  /// Target minus fighter position.
  engine::Vector2 VectorMove;
  /// Distance between the two ground points.
  float DistanceToMove = 0.0f;
  /// Largest random turn of a web shot, degrees.
  float angleErrorWebMaker = 30.0f;
  /// Least seconds between two web shots of the planner.
  float webMakerCooldown = 5.0f;
  /// Game time of the last web shot (long ago at first, so the first one is allowed).
  float lastTimeWebMaker = -std::numeric_limits<float>::infinity();
  /// The planner drives the fighter (set through the fighter's SetBrain).
  bool canControl = false;
  /// A jump sequence is running.
  bool jumpQueue = false;
  /// A web sequence is running.
  bool webMakerQueue = false;

  /// Approaches `worldPos` and holds at about `distance` from it (backs off 10 units when more
  /// than 10 % too close on a ground).
  void MoveToTarget(engine::Vector2 worldPos, float distance);
  /// Moves away from `spider` while it is closer than `distance`: to another ground when both
  /// stand on the same one, else straight away from it.
  void KeepRangeWithTargetSpider(SpiderController* spider, float distance);
  void SetMoveTarget(bool isMove, engine::Vector2 worldPosition);
  /// Wanders to the next point of the path of a ground within 20 units.
  void RandomMove();
  void StopMove() { moveQueue = false; }
  /// Starts a jump toward `value` unless one is running.
  void Jump(engine::Vector2 value);
  /// The planner's own web gate is open (its cooldown has run out and no web sequence runs).
  bool WebReady() const;
  /// Starts a web shot toward `value`, unless the web gate refuses it.
  void WebMaker(engine::Vector2 value);
  /// Hands `value`, clamped to length 1, to the fighter's movement input.
  void Move(engine::Vector2 value);
  engine::Vector2 GetSpiderPosition() const;

  /// Jump and web sequences started so far.
  int jumpsStarted() const { return jumpsStarted_; }
  int websStarted() const { return websStarted_; }

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  bool Usable() const { return isActiveAndEnabled() && _spiderController; }
  void Plan();
  void Walk();
  // The target lies on the top of `ground` and the fighter is lower than that top.
  bool UnderTopTarget(const WorldGround& ground, engine::Vector2 me) const;
  // Climbing a piece in the way: started once per piece, ends on its top or after kClimbTime.
  void StartClimb(WorldGround& piece);
  // The piece being climbed, or null (and the climb over) once the fighter stands on its top
  // or the time is out.
  WorldGround* ClimbTarget(const WorldGround* standing, engine::Vector2 me);
  // Where to stand on `piece`'s top: over its nearer half.
  engine::Vector2 TopPointOf(const WorldGround& piece, engine::Vector2 me) const;
  // Where a web toward `ground` should go: its closest point, or just over its nearer end when
  // the target is on its top and the fighter below.
  engine::Vector2 WebPointOn(const WorldGround& ground, engine::Vector2 me) const;
  // Beneath `ground` with the target on its top: walks out beside its nearer end. False (and
  // nothing done) otherwise.
  bool WalkOutFromUnder(const WorldGround& ground, engine::Vector2 me);
  // A unit vector along `v`, or along `fallback` when `v` has no length.
  static engine::Vector2 DirectionOr(engine::Vector2 v, engine::Vector2 fallback);
  engine::Vector2 AwayFrom(const SpiderController& other) const;
  void Debug(int code) const;
  // Whether world geometry lies on the line from the fighter to `to`, and the ground it hit.
  // The brain's MoveToTarget and the planner step ask about the same line in one step, so the
  // last answer is kept for as long as both ends stay put.
  bool LineBlocked(engine::Vector2 to, WorldGround** hitGround = nullptr);
  engine::Sequence JumpSequence(engine::Vector2 value);
  engine::Sequence WebSequence(engine::Vector2 value);

  // Pushes against something without getting anywhere.
  bool Stalled(engine::Vector2 at);
  engine::Vector2 stallFrom_;
  float stallTime_ = 0.0f;
  engine::Vector2 rayFrom_, rayTo_;
  bool rayValid_ = false, rayHit_ = false;
  engine::Ref<WorldGround> rayGround_;
  engine::Ref<WorldGround> climbGround_;
  float climbUntil_ = 0.0f;
  int jumpsStarted_ = 0;
  int websStarted_ = 0;
};

}  // namespace game
