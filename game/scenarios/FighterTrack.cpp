/*
 * Turns frame-by-frame looks at one computer fighter into running totals. The constructor
 * subscribes to jumps and notes the starting damage; Step compares the present frame with the last
 * one, and EndStretch books a standstill once it is over. A stretch that is still running is not
 * yet in the stored totals, so the getters behind Summary take it into account when asked.
 */
#include "game/scenarios/FighterTrack.h"

#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/SpiderController.h"

namespace game {

using engine::Json;
using engine::Vector2;

// A null fighter leaves the tracker empty, with zero figures. The jump callback captures this, so
// the tracker has to stay at one address while subscribed.
FighterTrack::FighterTrack(SpiderController* fighter) : fighter_(fighter) {
  if (!fighter) return;
  onJump_ = fighter->onJump.Subscribe([this] { ++jumps_; });
  stat_ = fighter->stat;
  lastDamage_ = stat_ ? stat_->damage : 0.0f;
  stretchStart_ = fighter->GetPosition();
}

void FighterTrack::Step(float dt) {
  hitThisStep_ = false;
  SpiderController* f = fighter_.get();
  // Damage is compared once a step, so two hits landing in the same step count as one.
  if (stat_ && stat_->damage > lastDamage_) {
    ++hits_;  // a projectile still in flight may land after its shooter died
    hitThisStep_ = true;
  }
  if (stat_) lastDamage_ = stat_->damage;
  if (!f || f->IsDead()) return EndStretch();
  if (f->ai) {
    volleys_ = f->ai->volleys();
    presses_ = f->ai->attackPresses();
    state_ = f->ai->SpiderState();
  }

  SpiderMoveHelper* planner = f->GetComponentInChildren<SpiderMoveHelper>();
  const bool moving = planner && planner->canControl && planner->moveQueue && !f->IsFreeze();
  if (!moving) return EndStretch();
  const Vector2 at = f->GetPosition();
  const Vector2 target = planner->TargetMovePosition;
  const float d = Vector2::Distance(at, target);
  // A new stretch when none runs, or when the fighter got somewhere.
  const bool progress =
      stretch_ > 0.0f && (d < bestDistance_ - 5.0f || Vector2::Distance(at, stretchStart_) > 15.0f);
  // bestDistance_ is set here and nowhere else in a stretch: one begun 100 units from the target
  // ends once the distance drops below 95.
  if (stretch_ <= 0.0f || progress) {
    EndStretch();
    stretchStart_ = at;
    bestDistance_ = d;
  }
  lastTarget_ = target;
  stretch_ += dt;
}

// Stretches under 5 s are dropped. With no stretch running this changes nothing, so Step may call
// it every idle frame.
void FighterTrack::EndStretch() {
  if (stretch_ >= kStuckAfter) {
    stuckSeconds_ += stretch_;
    everStuck_ = true;
    if (stretch_ > longest_) {
      longest_ = stretch_;
      longestAt_ = stretchStart_;
    }
  }
  stretch_ = 0.0f;
}

Json FighterTrack::stuckAt() const {
  // A running stretch is reported only once it beats the longest finished one.
  if (stretch_ >= kStuckAfter && stretch_ > longest_)
    return Json::array({static_cast<int>(stretchStart_.x), static_cast<int>(stretchStart_.y)});
  if (!everStuck_) return nullptr;
  return Json::array({static_cast<int>(longestAt_.x), static_cast<int>(longestAt_.y)});
}

Json FighterTrack::Summary() const {
  SpiderController* f = fighter_.get();
  Json out = {{"hits", hits_},
              {"jumps", jumps_},
              {"stuckSeconds", stuckSeconds()},
              {"longestStuck", longestStuck()},
              {"stuckAt", stuckAt()}};
  if (stat_) {
    out["shots"] = stat_->shoot;
    out["damage"] = stat_->damage;
    out["webShots"] = stat_->webMaker;
    out["kills"] = stat_->kill;
  }
  out["volleys"] = volleys_;
  out["presses"] = presses_;
  out["state"] = state_;
  out["alive"] = f && !f->IsDead();
  return out;
}

}  // namespace game
