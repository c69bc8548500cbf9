#include "game/scenes/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/LevelBounds.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/TrainingModeController.h"
#include "game/match/TutorialController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/Mine.h"
#include "game/weapons/SpawnedWeaponEntry.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Key;
using engine::Vector2;

namespace {
enum BotKey { kLeft, kRight, kUp, kJump, kFire, kPick, kKeyCount };
constexpr Key kKeys[kKeyCount] = {Key::A, Key::D, Key::W, Key::Space, Key::J, Key::K};
constexpr float kStallSpeed = 6.0f;  // units per second under which a walk counts as stalled
constexpr float kStallTime = 0.4f;
constexpr float kJumpTap = 0.15f;      // a jump press, and the pause before the web press
constexpr float kJumpCycle = 1.2f;     // one jump-and-swing, key up at its end
constexpr float kClimbHeight = 25.0f;  // a target this far above is climbed to
constexpr float kClimbReach = 70.0f;   // ... when it is within this distance sideways
constexpr float kThrowDelay = 0.6f;    // into the fight before the starting weapon goes
constexpr int kTapFrames = 8;          // press-and-release cycle of the fire key for single shots
constexpr float kProgress = 5.0f;      // units closer that count as getting somewhere
constexpr float kGiveUpAfter = 4.0f;   // seconds without getting closer to a target
constexpr float kIgnoreFor = 12.0f;    // seconds a given-up target is left alone
constexpr float kClimbCycle = 1.8f;    // one climb: jump, web up and inward, swing onto the top
constexpr float kClimbGiveUp = 14.0f;  // seconds of climbing toward one target before leaving it
constexpr float kArmTime = 0.25f;      // a grenade's or a mine's arming press before the throw
constexpr float kSafeDrop = 150.0f;    // a fall with floor within this far below needs no web
constexpr float kRescueReach = 150.0f; // how far a saving web is looked for

const engine::LayerMask& GroundMask() {
  static const engine::LayerMask ground = engine::LayerMask::GetMask({"World", "DynamicWorld"});
  return ground;
}

// The item of `items` closest to `from` (none for an empty list).
template <class T, class Position>
T* Nearest(const std::vector<T*>& items, Vector2 from, Position position) {
  T* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (T* item : items)
    if (float d = (position(item) - from).magnitude(); d < bestDistance) {
      bestDistance = d;
      best = item;
    }
  return best;
}
}  // namespace

bool LevelBot::InsideLevel(Vector2 p) const {
  if (!bounds_) bounds_ = scene().FindObjectOfType<LevelBounds>();
  if (!bounds_) return true;
  // A margin inside the kill bounds: a weapon falling out of the level is not worth chasing.
  const Vector2 lo = bounds_->minPosition(), hi = bounds_->maxPosition();
  return p.x > lo.x + 20.0f && p.x < hi.x - 20.0f && p.y > lo.y + 40.0f;
}

SpiderController* LevelBot::Player() const {
  GameController* g = GameController::gInstance();
  return g ? g->player.get() : nullptr;
}

Weapon* LevelBot::NearestFreeWeapon(Vector2 from) const {
  WeaponSpawnedManager* m = WeaponSpawnedManager::gInstance();
  std::vector<Weapon*> free;
  for (ISpawnedWeapon* s : m ? m->GetCanPickupWeaponList() : std::vector<ISpawnedWeapon*>{}) {
    auto* entry = dynamic_cast<SpawnedWeaponEntry*>(s);
    Weapon* w = entry ? entry->weapon.get() : nullptr;
    if (w && w->gameObject().activeInHierarchy() && InsideLevel(w->transform().position()) && !Ignored(w))
      free.push_back(w);
  }
  return Nearest(free, from, [](Weapon* w) { return w->transform().position(); });
}

SpiderController* LevelBot::NearestEnemy(Vector2 from) const {
  EnemySpawnManager* m = EnemySpawnManager::gInstance();
  std::vector<SpiderController*> enemies;
  for (SpiderController* e : m ? m->GetAliveEnemyList() : std::vector<SpiderController*>{})
    if (!Ignored(e)) enemies.push_back(e);
  return Nearest(enemies, from, [](SpiderController* e) { return e->GetPosition(); });
}

bool LevelBot::Ignored(const void* target) const {
  auto it = ignoredUntil_.find(target);
  return it != ignoredUntil_.end() && engine::Time::time() < it->second;
}

void LevelBot::Track(const void* target, float distance) {
  const float dt = engine::Time::deltaTime();
  if (target != target_) {
    target_ = target;
    bestDistance_ = distance;
    sinceProgress_ = 0.0f;
    return;
  }
  if (distance <= 0.0f || distance < bestDistance_ - kProgress) {
    bestDistance_ = distance;
    sinceProgress_ = 0.0f;
  } else if ((sinceProgress_ += dt) > kGiveUpAfter) {
    // Out of reach from here (on a ledge, across a gap): try something else for a while.
    ignoredUntil_[target] = engine::Time::time() + kIgnoreFor;
    target_ = nullptr;
  }
}

bool LevelBot::InSight(Vector2 from, Vector2 to) const { return !engine::Physics2D::Linecast(from, to, GroundMask()); }

void LevelBot::Fire(SpiderController* p, bool on) {
  // Automatic guns fire while the key is held; the others want a press per shot.
  auto* gun = dynamic_cast<BaseGun*>(p->weaponManager->equippedWeapon.get());
  const bool automatic = !gun || gun->shotType == BaseGun::WeaponShotType::PressAttack;
  ++fireFrames_;
  Hold(kFire, on && (automatic || fireFrames_ % kTapFrames < kTapFrames / 2));
}

void LevelBot::Hold(int key, bool down) {
  const unsigned bit = 1u << key;
  if (down == ((held_ & bit) != 0)) return;
  if (down) {
    engine::Input::PressKey(kKeys[key]);
    held_ |= bit;
  } else {
    engine::Input::ReleaseKey(kKeys[key]);
    held_ &= ~bit;
  }
}

void LevelBot::ReleaseAll() {
  for (int k = 0; k < kKeyCount; ++k) Hold(k, false);
}

void LevelBot::OnDisable() { ReleaseAll(); }

void LevelBot::WalkToward(float dx, float dy) {
  Hold(kUp, false);
  const float dt = engine::Time::deltaTime();
  const float x = transform().position().x;
  Hold(kLeft, dx < -4.0f);
  Hold(kRight, dx > 4.0f);
  const bool walking = std::abs(dx) > 4.0f;
  stallTime_ = walking && std::abs(x - lastX_) < kStallSpeed * dt ? stallTime_ + dt : 0.0f;
  lastX_ = x;
  const float now = engine::Time::time();
  // Stalled against a slope or a wall, or the target is on something above: jump, let go, and
  // press again in the air, which shoots a web to swing up on while the key is held.
  const bool above = dy > kClimbHeight && std::abs(dx) < kClimbReach;
  if ((stallTime_ > kStallTime || above) && now > jumpStart_ + kJumpCycle) {
    jumpStart_ = now;
    stallTime_ = 0.0f;
  }
  const float t = now - jumpStart_;
  Hold(kJump, t < kJumpTap || (t > 2.0f * kJumpTap && t < kJumpCycle - kJumpTap));
}

bool LevelBot::ClimbOnto(const void* target, Vector2 at, Vector2 to) {
  if (to.y - at.y < kClimbHeight) return false;
  // The piece in the way, or else the one the target lies on.
  engine::RaycastHit2D hit = engine::Physics2D::Linecast(at, to, GroundMask());
  if (!hit) hit = engine::Physics2D::Linecast(to, to - Vector2{0.0f, 20.0f}, GroundMask());
  if (!hit) return false;
  const engine::Bounds2D b = hit.collider->bounds();
  if (b.max.y - at.y < kClimbHeight) return false;  // low enough to walk or hop onto
  if (to.y < b.max.y - 4.0f) return false;  // not on that piece's top
  const float now = engine::Time::time();
  if (target != climbTarget_) {
    climbTarget_ = target;
    climbBegan_ = now;
  } else if (now > climbBegan_ + kClimbGiveUp) {
    ignoredUntil_[target] = now + kIgnoreFor;
    climbTarget_ = nullptr;
    return false;
  }
  // Web shots from beneath hit the platform's underside and leave the fighter hanging there.
  // From beside an end, about as far out as the top is high, a shot up and inward passes just
  // over that end and catches the top, and the swing lands the fighter on it.
  const float out = std::clamp(b.max.y - at.y, 20.0f, 70.0f);
  float side = std::abs(at.x - b.min.x) <= std::abs(at.x - b.max.x) ? -1.0f : 1.0f;
  auto standX = [&](float s) { return s < 0.0f ? b.min.x - out : b.max.x + out; };
  auto floorUnder = [&](float x) {
    return InsideLevel({x, at.y}) &&
           static_cast<bool>(engine::Physics2D::Linecast({x, at.y + 10.0f}, {x, at.y - 60.0f}, GroundMask()));
  };
  if (!floorUnder(standX(side))) side = -side;
  if (!floorUnder(standX(side))) return false;
  const float x = standX(side);
  const bool swinging = now < climbStart_ + kClimbCycle;
  if (!swinging && std::abs(x - at.x) > 8.0f) {
    WalkToward(x - at.x, 0.0f);
    return true;
  }
  if (!swinging) {
    climbStart_ = now;
    ++climbs_;
  }
  // Straight up off the ground, then the web press with up and inward held; the key stays down
  // for the swing (landing lets go of the web by itself).
  const float t = now - climbStart_;
  const bool webbing = t > 2.0f * kJumpTap;
  Hold(kUp, true);
  Hold(kLeft, webbing && side > 0.0f);
  Hold(kRight, webbing && side < 0.0f);
  Hold(kJump, t < kJumpTap || (webbing && t < kClimbCycle - kJumpTap));
  return true;
}

void LevelBot::Throw(bool inRange) {
  const float now = engine::Time::time();
  if (armedAt_ < 0.0f) {
    Hold(kPick, false);
    Hold(kFire, inRange);
    if (inRange) armedAt_ = now;
    return;
  }
  Hold(kFire, false);
  if (now > armedAt_ + kArmTime && (held_ & (1u << kPick)) == 0) {
    Hold(kPick, true);  // with a weapon in hand the pick-up key throws it
    justThrew_ = true;
  }
}

bool LevelBot::Rescue(SpiderController* p, Vector2 at) {
  const bool falling = !p->IsGrounded() && p->bodyRigidbody && p->bodyRigidbody->velocity().y < -5.0f;
  const bool pit = falling && !engine::Physics2D::Linecast(at, at - Vector2{0.0f, kSafeDrop}, GroundMask());
  if (!pit && rescueStart_ < 0.0f) return false;
  const float now = engine::Time::time();
  if (rescueStart_ < 0.0f) {
    // Falling where no floor lies below (a pit, a launch that fell short): web up toward the
    // nearer thing a web can hold, as a person would, and hang on until on a ground again.
    rescueStart_ = now;
    const Vector2 left = Vector2{-1.0f, 1.0f}.normalized(), right = Vector2{1.0f, 1.0f}.normalized();
    const engine::RaycastHit2D l = engine::Physics2D::Raycast(at, left, kRescueReach, GroundMask());
    const engine::RaycastHit2D r = engine::Physics2D::Raycast(at, right, kRescueReach, GroundMask());
    rescueSide_ = l && (!r || l.distance < r.distance) ? -1.0f : (r ? 1.0f : 0.0f);
  }
  const float t = now - rescueStart_;
  if (t > 0.2f && (p->IsGrounded() || t > kClimbCycle * 2.0f)) {
    rescueStart_ = -1.0f;
    Hold(kJump, false);
    return false;
  }
  Hold(kFire, false);
  Hold(kUp, true);
  Hold(kLeft, rescueSide_ < 0.0f);
  Hold(kRight, rescueSide_ > 0.0f);
  Hold(kJump, t > 0.05f);  // up for a step first, so that the press is a fresh one
  return true;
}

void LevelBot::Update() {
  GameController* g = GameController::gInstance();
  SpiderController* p = Player();
  if (!g || !p || !p->health || p->health->dead || !Playing()) {
    ReleaseAll();
    doing_ = "idle";
    return;
  }
  transform().SetPosition(p->GetPosition());  // the bot rides on the fighter it plays
  const Vector2 at = p->GetPosition();
  const bool armed = p->weaponManager && p->weaponManager->equippedWeapon;
  const float now = engine::Time::time();

  if (const TutorialController* tutorial = TutorialController::gInstance(); tutorial && tutorial->start) {
    PlayTutorial(*tutorial, p, at, armed);
    return;
  }
  if (throwStartingWeapon && !thrown_ && armed) {
    if (throwAt_ < 0.0f) throwAt_ = now + kThrowDelay;
    doing_ = "throw";
    if (now >= throwAt_) {
      Hold(kPick, true);  // with a weapon in hand the pick-up key throws it
      thrown_ = justThrew_ = true;
    }
    return;
  }
  if (!armed) armedAt_ = -1.0f;
  if (Rescue(p, at)) return;
  if (armed)
    Fight(p, at);
  else
    Fetch(at);
}

bool LevelBot::Playing() const {
  GameController* g = GameController::gInstance();
  if (g && g->phase() == MatchPhase::Fight) return true;
  if (const TrainingModeController* t = TrainingModeController::gInstance(); t && t->IsPlaying()) return true;
  const TutorialController* tutorial = TutorialController::gInstance();
  return tutorial && tutorial->start && !tutorial->kill;
}

void LevelBot::PlayTutorial(const TutorialController& tutorial, SpiderController* p, Vector2 at, bool armed) {
  using Step = TutorialController::Step;
  const Step step = tutorial.CurrentStep();
  doing_ = TutorialController::StepName(step);
  switch (step) {
    case Step::Move:  // along the course, toward the enemy's end
      Hold(kFire, false);
      Hold(kPick, false);
      WalkToward(tutorial.enemySpawnPosition.x - at.x, 0.0f);
      break;
    case Step::JumpAndWeb:  // standing, "the target is above": a jump and a web in the air
      Hold(kFire, false);
      Hold(kPick, false);
      WalkToward(0.0f, 2.0f * kClimbHeight);
      break;
    case Step::Attack:
      if (!armed) return Fetch(at);
      Hold(kPick, false);
      Fire(p, true);
      WalkToward(0.0f, 0.0f);
      break;
    case Step::Throw:
      if (!armed) return Fetch(at);
      Hold(kFire, false);
      // A fresh press of the pick-up key throws what is in hand.
      Hold(kPick, (held_ & (1u << kPick)) == 0);
      WalkToward(0.0f, 0.0f);
      break;
    case Step::Kill:
      if (armed)
        Fight(p, at);
      else
        Fetch(at);
      break;
    case Step::Pickup:
    case Step::Done:
      Fetch(at);
      break;
  }
}

void LevelBot::Fetch(Vector2 at) {
  Hold(kFire, false);
  Weapon* w = NearestFreeWeapon(at);
  doing_ = w ? "fetch" : "idle";
  if (!w) {
    Hold(kPick, false);
    WalkToward(0.0f, 0.0f);
    return;
  }
  const Vector2 to = w->transform().position() - at;
  const bool climbing = ClimbOnto(w, at, w->transform().position());
  // A climb keeps its own clock; a walk must get closer.
  Track(w, climbing ? 0.0f : to.magnitude());
  // The key goes up for a frame after the throw, so that the pull is a fresh press.
  if (justThrew_) {
    Hold(kPick, false);
    justThrew_ = false;
  } else {
    Hold(kPick, to.magnitude() < pullRange);
  }
  if (!climbing) WalkToward(to.x, to.y);
}

void LevelBot::Fight(SpiderController* p, Vector2 at) {
  if (armedAt_ < 0.0f) Hold(kPick, false);
  SpiderController* e = NearestEnemy(at);
  doing_ = e ? "fight" : "idle";
  if (!e) {
    Hold(kFire, false);
    WalkToward(0.0f, 0.0f);
    return;
  }
  const Vector2 to = e->GetPosition() - at;
  const bool seen = InSight(at, e->GetPosition());
  const bool inRange = seen && to.magnitude() < fireRange;
  const bool climbing = !seen && ClimbOnto(e, at, e->GetPosition());
  // Standing in range counts as progress, so does a climb; walking toward one out of sight
  // must get closer.
  Track(e, inRange || climbing ? 0.0f : to.magnitude());
  Weapon* held = p->weaponManager->equippedWeapon.get();
  if (dynamic_cast<Grenade*>(held) || dynamic_cast<Mine*>(held))
    Throw(inRange);
  else
    Fire(p, seen && to.magnitude() < fireRange * 1.5f);
  if (!climbing) WalkToward(inRange ? 0.0f : to.x, inRange ? 0.0f : to.y);
}

}  // namespace game
