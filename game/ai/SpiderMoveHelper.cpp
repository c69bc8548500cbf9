#include "game/ai/SpiderMoveHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/WorldGround.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WebMaker.h"

namespace game {

using engine::Time;
using engine::Vector2;

namespace {

// The ground piece carrying what a ray hit (found among the hit object's parents).
WorldGround* GroundOf(const engine::RaycastHit2D& hit) {
  return hit ? hit.collider->GetComponentInParent<WorldGround>(true) : nullptr;
}

Vector2 ClosestOn(const WorldGround* ground, Vector2 to) {
  return ground && ground->col ? ground->col->ClosestPoint(to) : to;
}

// `target` lies on an upward face of `ground` (on its top, not under or beside it).
bool OnTopOf(const WorldGround* ground, Vector2 target) {
  return ground && ground->col && target.y > ClosestOn(ground, target).y + 1.0f;
}

// The nearer end of `ground` seen from `me`: -1 for its left end, +1 for its right.
float NearerEnd(const engine::Bounds2D& b, Vector2 me) {
  return std::abs(me.x - b.min.x) <= std::abs(me.x - b.max.x) ? -1.0f : 1.0f;
}

}  // namespace

void SpiderMoveHelper::Awake() {
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
}

void SpiderMoveHelper::OnDisable() {
  // Sequences stop with the object; their flags must not block the planner when it comes back.
  jumpQueue = false;
  webMakerQueue = false;
}

Vector2 SpiderMoveHelper::GetSpiderPosition() const {
  return _spiderController ? _spiderController->GetPosition() : transform().position();
}

Vector2 SpiderMoveHelper::DirectionOr(Vector2 v, Vector2 fallback) {
  if (v.sqrMagnitude() > 1e-8f) return v.normalized();
  return fallback.sqrMagnitude() > 1e-8f ? fallback.normalized() : Vector2::up();
}

Vector2 SpiderMoveHelper::AwayFrom(const SpiderController& other) const {
  // Two fighters at one spot: their main bodies' centres of mass still tell them apart; failing
  // that, up.
  Vector2 fallback = Vector2::up();
  if (_spiderController->bodyRigidbody && other.bodyRigidbody)
    fallback =
        _spiderController->bodyRigidbody->worldCenterOfMass() - other.bodyRigidbody->worldCenterOfMass();
  return DirectionOr(GetSpiderPosition() - other.GetPosition(), fallback);
}

bool SpiderMoveHelper::LineBlocked(Vector2 to, WorldGround** hitGround) {
  const Vector2 from = GetSpiderPosition();
  if (!rayValid_ || from != rayFrom_ || to != rayTo_) {
    const Vector2 d = to - from;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, d.normalized(), d.magnitude(), worldLayerMask);
    rayFrom_ = from;
    rayTo_ = to;
    rayValid_ = true;
    rayHit_ = static_cast<bool>(hit);
    rayGround_ = GroundOf(hit);
  }
  if (hitGround) *hitGround = rayGround_.get();
  return rayHit_;
}

void SpiderMoveHelper::Debug(int code) const {
  if (debug) engine::Log::Info(name() + " move decision " + std::to_string(code));
}

void SpiderMoveHelper::Move(Vector2 value) {
  if (!Usable()) return;
  if (value.sqrMagnitude() > 1.0f) value = value.normalized();
  _spiderController->OnMove(value);
}

void SpiderMoveHelper::SetMoveTarget(bool isMove, Vector2 worldPosition) {
  if (!Usable()) return;
  moveQueue = isMove;
  TargetMovePosition = worldPosition;
}

void SpiderMoveHelper::FixedUpdate() {
  SpiderController* self = _spiderController.get();
  if (!self || self->IsDead() || self->IsFreeze() || !canControl) return;
  if (!moveQueue) {
    Move(Vector2::zero());
    return;
  }
  if (jumpQueue || webMakerQueue) return;  // the running sequence steers
  Plan();
}

void SpiderMoveHelper::Plan() {
  SpiderController& self = *_spiderController;
  const Vector2 me = GetSpiderPosition();
  VectorMove = TargetMovePosition - me;
  StandingGround = self.GetStandingGround();
  TargetMoveGround = self.GetNearestGround(TargetMovePosition, 40.0f, nullptr);
  WorldGround* standing = StandingGround.get();
  WorldGround* targetGround = TargetMoveGround.get();

  WorldGround* hitGround = nullptr;
  bool hit = LineBlocked(TargetMovePosition, &hitGround);
  // A third piece between the fighter and the target's piece (a tower on the floor they share,
  // a wall past the platform it stands on) is gone over: its top becomes the target for a
  // while, reached by the same jumps and webs as any top, and from up there the way on is open.
  if (hit && standing && hitGround && hitGround != standing && hitGround != targetGround)
    StartClimb(*hitGround);
  if (WorldGround* via = ClimbTarget(standing, me)) {
    TargetMovePosition = TopPointOf(*via, me);
    VectorMove = TargetMovePosition - me;
    targetGround = via;
    TargetMoveGround = via;
    hit = LineBlocked(TargetMovePosition, &hitGround);
  }

  // Climb shot: the target is straight above with nothing in between.
  const float sinceWeb = self.webMaker ? self.webMaker->sinceWebMaker : 0.0f;
  const float upAngle = Vector2::Angle(self.GetUpDirection(), VectorMove);
  if (debug) engine::Log::Info(name() + " angle to target " + std::to_string(upAngle));
  if (sinceWeb > 1.0f && !hit && VectorMove.sqrMagnitude() > 1.0f && upAngle < 30.0f && standing &&
      WebReady()) {
    Debug(1);
    WebMaker(VectorMove);
    return;
  }
  if (targetGround) {
    if (!standing) {
      Debug(3);
      WebMaker(DirectionOr(WebPointOn(*targetGround, me) - me, VectorMove));
      return;
    }
    if (standing != targetGround && WalkOutFromUnder(*targetGround, me)) return;
    const bool otherGround = standing != targetGround;
    if (otherGround && (!hit || hitGround != standing)) {
      Debug(4);
      Jump(VectorMove);
      return;
    }
    TargetMovePosition = ClosestOn(standing, TargetMovePosition);
  } else if (!standing) {
    Debug(2);
    WebMaker(VectorMove);
    return;
  }
  Walk();
}

void SpiderMoveHelper::StartClimb(WorldGround& piece) {
  if (climbGround_.get() == &piece || !piece.col) return;
  // Only upright pieces (towers, walls): going over the top of a wide one (an island between
  // two others) is a detour a jump past it does better.
  const Vector2 size = piece.col->bounds().size();
  if (size.y < size.x * 0.8f) return;
  climbGround_ = &piece;
  climbUntil_ = Time::time() + kClimbTime;
}

WorldGround* SpiderMoveHelper::ClimbTarget(const WorldGround* standing, Vector2 me) {
  WorldGround* piece = climbGround_.get();
  if (!piece || !piece->col) return nullptr;
  const bool onTop = standing == piece && OnTopOf(piece, me);
  if (onTop || Time::time() > climbUntil_) {
    climbGround_ = nullptr;
    return nullptr;
  }
  return piece;
}

Vector2 SpiderMoveHelper::TopPointOf(const WorldGround& piece, Vector2 me) const {
  // The top above the piece's nearer half, so the fighter lands on it short of the far edge.
  const engine::Bounds2D b = piece.col->bounds();
  const float x = NearerEnd(b, me) < 0.0f ? b.min.x + b.size().x * 0.3f : b.max.x - b.size().x * 0.3f;
  return piece.col->ClosestPoint({x, b.max.y + 200.0f}) + Vector2{0.0f, 8.0f};
}

bool SpiderMoveHelper::UnderTopTarget(const WorldGround& ground, Vector2 me) const {
  return ground.col && OnTopOf(&ground, TargetMovePosition) && me.y < ground.col->bounds().max.y;
}

Vector2 SpiderMoveHelper::WebPointOn(const WorldGround& ground, Vector2 me) const {
  // From below, the closest point of a piece is its underside: a web there leaves the fighter
  // hanging under the piece whose top it wants. Just over the nearer end of the top instead,
  // so the swing carries it up onto the top.
  if (!UnderTopTarget(ground, me)) return ClosestOn(&ground, me);
  const engine::Bounds2D b = ground.col->bounds();
  return {NearerEnd(b, me) < 0.0f ? b.min.x : b.max.x, b.max.y + 5.0f};
}

bool SpiderMoveHelper::WalkOutFromUnder(const WorldGround& ground, Vector2 me) {
  if (!UnderTopTarget(ground, me)) return false;
  const engine::Bounds2D b = ground.col->bounds();
  if (me.y > b.min.y || me.x < b.min.x - kBesideEnd || me.x > b.max.x + kBesideEnd) return false;
  // Beneath the piece, jumps and webs meet its underside: walk out beside its nearer end first,
  // about as far out as its top is high, from where a jump and a web reach over that end.
  const float out = std::clamp(b.max.y - me.y, 20.0f, 70.0f);
  float x = NearerEnd(b, me) < 0.0f ? b.min.x - out : b.max.x + out;
  // Never off the end of the ground it stands on (an island under an island): as far as that
  // ground goes, and when that is still beneath the piece, the jumps and webs do what they can.
  if (const WorldGround* standing = StandingGround.get(); standing && standing->col) {
    const engine::Bounds2D own = standing->col->bounds();
    x = std::clamp(x, own.min.x + kEdgeMargin, std::max(own.min.x + kEdgeMargin, own.max.x - kEdgeMargin));
  }
  if (x > b.min.x && x < b.max.x) return false;
  TargetMovePosition = {x, me.y};
  Debug(6);
  Walk();
  return true;
}

void SpiderMoveHelper::Walk() {
  WorldGround* standing = StandingGround.get();
  if (!standing) {
    Move(Vector2::zero());
    return;
  }
  const Vector2 me = GetSpiderPosition();
  RealStandingPositionInGround = ClosestOn(standing, me);
  RealTargetMovePositionInGround = ClosestOn(standing, TargetMovePosition);
  DistanceToMove = Vector2::Distance(RealStandingPositionInGround, RealTargetMovePositionInGround);
  if (DistanceToMove < 5.0f) {
    Move(Vector2::zero());
    return;
  }
  Vector2 v = standing->GetPositionToMove(RealStandingPositionInGround, RealTargetMovePositionInGround) -
              RealStandingPositionInGround + VectorMove.normalized();
  if (v.magnitude() < 0.1f) {
    Move(Vector2::zero());
    return;
  }
  if (Stalled(me)) {
    Debug(5);
    Jump(VectorMove);
    return;
  }
  Move(v);
}

bool SpiderMoveHelper::Stalled(Vector2 at) {
  // The walk is only measured while it lasts: a pause (a stop, a jump) starts it again.
  const bool walking = _spiderController->IsMoving();
  if (!walking || Vector2::Distance(at, stallFrom_) > kStallDistance) {
    stallFrom_ = at;
    stallTime_ = 0.0f;
    return false;
  }
  stallTime_ += Time::fixedDeltaTime();
  if (stallTime_ < kStallTime) return false;
  stallTime_ = 0.0f;
  return true;
}

void SpiderMoveHelper::MoveToTarget(Vector2 worldPos, float distance) {
  if (!Usable()) return;
  const Vector2 me = GetSpiderPosition();
  const Vector2 to = worldPos - me;
  const float d = to.magnitude();
  const Vector2 away = DirectionOr(-to, Vector2::up());
  if (LineBlocked(worldPos)) {
    moveQueue = true;  // the planner finds its way past the obstacle
    TargetMovePosition = worldPos;
    return;
  }
  if (d < distance * 0.9f) {
    if (!_spiderController->GetStandingGround()) return;
    moveQueue = true;
    TargetMovePosition = me + away * 10.0f;
  } else if (d <= distance * 1.1f) {
    moveQueue = false;
    TargetMovePosition = Vector2::zero();
  } else {
    moveQueue = true;
    TargetMovePosition = worldPos;
  }
}

void SpiderMoveHelper::KeepRangeWithTargetSpider(SpiderController* spider, float distance) {
  if (!Usable() || !spider) return;
  const Vector2 me = GetSpiderPosition();
  if (Vector2::Distance(me, spider->GetPosition()) >= distance) return;
  WorldGround* mine = _spiderController->GetStandingGround();
  WorldGround* theirs = spider->GetStandingGround();
  Vector2 target;
  if (mine == theirs) {
    WorldGround* other = _spiderController->GetNearestGround(me, 200.0f, theirs);
    if (!other) return;
    target = ClosestOn(other, me);
  } else {
    target = me + AwayFrom(*spider) * 100.0f;
  }
  moveQueue = true;
  TargetMovePosition = target;
}

void SpiderMoveHelper::RandomMove() {
  if (!Usable()) return;
  const Vector2 me = GetSpiderPosition();
  WorldGround* ground = _spiderController->GetNearestGround(me, 20.0f, nullptr);
  if (!ground) return;
  moveQueue = true;
  TargetMovePosition = ground->GetNearestPositionWithDirection(me, 1);
}

void SpiderMoveHelper::Jump(Vector2 value) {
  if (!Usable() || jumpQueue) return;
  jumpQueue = true;
  ++jumpsStarted_;
  StartSequence(JumpSequence(value));
}

engine::Sequence SpiderMoveHelper::JumpSequence(Vector2 value) {
  _spiderController->OnJump(true);  // no release: letting go would drop a web shot in the air
  for (float t = 0.0f; t < kJumpSteerTime; t += Time::fixedDeltaTime()) {
    Move(value);
    co_await engine::WaitFixedStep();
    if (!_spiderController) co_return;
  }
  jumpQueue = false;
}

bool SpiderMoveHelper::WebReady() const {
  return Time::time() >= lastTimeWebMaker + webMakerCooldown && !webMakerQueue;
}

void SpiderMoveHelper::WebMaker(Vector2 value) {
  if (!Usable()) return;
  const float now = Time::time();
  if (!WebReady()) return;
  if (_spiderController->webMaker && _spiderController->webMaker->sinceWebMaker < 1.0f) return;
  lastTimeWebMaker = now;
  webMakerQueue = true;
  ++websStarted_;
  StartSequence(
      WebSequence(Vector2Extension::Rotate(value, engine::Random::Range(-1.0f, 1.0f) * angleErrorWebMaker)));
}

engine::Sequence SpiderMoveHelper::WebSequence(Vector2 value) {
  while (jumpQueue) {
    co_await engine::WaitFixedStep();
    if (!_spiderController) co_return;
  }
  webMakerQueue = true;
  Move(Vector2Extension::Rotate(value, engine::Random::Range(-1.0f, 1.0f) * angleErrorWebMaker));
  _spiderController->OnJump(true);  // on the ground a jump, in the air a web
  // Swing until the fighter lands; a fighter that never lands (hanging under a ceiling) lets
  // go after a while, so the planner gets its control back.
  for (float held = 0.0f; !_spiderController->IsGrounded() && held < kWebHoldLimit;
       held += Time::fixedDeltaTime()) {
    co_await engine::WaitFixedStep();
    if (!_spiderController) co_return;
    Move(value);
  }
  _spiderController->OnJump(false);
  webMakerQueue = false;
}

}  // namespace game
