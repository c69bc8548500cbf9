#include "game/scenes/LevelBot.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/arena/LevelBounds.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/weapons/SpawnedWeaponEntry.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Key;
using engine::Vector2;

namespace {
enum BotKey { kLeft, kRight, kJump, kFire, kPick, kKeyCount };
constexpr Key kKeys[kKeyCount] = {Key::A, Key::D, Key::W, Key::J, Key::K};
constexpr float kStallSpeed = 6.0f;  // units per second under which a walk counts as stalled
constexpr float kStallTime = 0.4f;
constexpr float kJumpHold = 0.3f;
constexpr float kThrowDelay = 0.6f;  // into the fight before the starting weapon goes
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
  if (!m) return nullptr;
  Weapon* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (ISpawnedWeapon* s : m->GetCanPickupWeaponList()) {
    auto* entry = dynamic_cast<SpawnedWeaponEntry*>(s);
    Weapon* w = entry ? entry->weapon.get() : nullptr;
    if (!w || !w->gameObject().activeInHierarchy() || !InsideLevel(w->transform().position())) continue;
    float d = (w->transform().position() - from).magnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = w;
    }
  }
  return best;
}

SpiderController* LevelBot::NearestEnemy(Vector2 from) const {
  EnemySpawnManager* m = EnemySpawnManager::gInstance();
  if (!m) return nullptr;
  SpiderController* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (SpiderController* e : m->GetAliveEnemyList()) {
    float d = (e->GetPosition() - from).magnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = e;
    }
  }
  return best;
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

void LevelBot::WalkToward(float dx) {
  const float dt = engine::Time::deltaTime();
  const float x = transform().position().x;
  Hold(kLeft, dx < -4.0f);
  Hold(kRight, dx > 4.0f);
  const bool walking = std::abs(dx) > 4.0f;
  stallTime_ = walking && std::abs(x - lastX_) < kStallSpeed * dt ? stallTime_ + dt : 0.0f;
  lastX_ = x;
  const float now = engine::Time::time();
  if (stallTime_ > kStallTime) {
    jumpUntil_ = now + kJumpHold;
    stallTime_ = 0.0f;
  }
  Hold(kJump, now < jumpUntil_);
}

void LevelBot::Update() {
  GameController* g = GameController::gInstance();
  SpiderController* p = Player();
  if (!g || !p || !p->health || p->health->dead || g->phase() != MatchPhase::Fight) {
    ReleaseAll();
    doing_ = "idle";
    return;
  }
  transform().SetPosition(p->GetPosition());  // the bot rides on the fighter it plays
  const Vector2 at = p->GetPosition();
  const bool armed = p->weaponManager && p->weaponManager->equippedWeapon;
  const float now = engine::Time::time();

  if (throwStartingWeapon && !thrown_ && armed) {
    if (throwAt_ < 0.0f) throwAt_ = now + kThrowDelay;
    doing_ = "throw";
    if (now >= throwAt_) {
      Hold(kPick, true);  // with a weapon in hand the pick-up key throws it
      thrown_ = justThrew_ = true;
    }
    return;
  }
  if (!armed) {
    Hold(kFire, false);
    Weapon* w = NearestFreeWeapon(at);
    doing_ = w ? "fetch" : "idle";
    if (!w) {
      Hold(kPick, false);
      WalkToward(0.0f);
      return;
    }
    const Vector2 to = w->transform().position() - at;
    // The key goes up for a frame after the throw, so that the pull is a fresh press.
    if (justThrew_) {
      Hold(kPick, false);
      justThrew_ = false;
    } else {
      Hold(kPick, to.magnitude() < pullRange);
    }
    WalkToward(to.x);
    return;
  }
  Hold(kPick, false);
  SpiderController* e = NearestEnemy(at);
  doing_ = e ? "fight" : "idle";
  if (!e) {
    Hold(kFire, false);
    WalkToward(0.0f);
    return;
  }
  const Vector2 to = e->GetPosition() - at;
  const bool inRange = to.magnitude() < fireRange;
  Hold(kFire, inRange || to.magnitude() < fireRange * 1.5f);
  WalkToward(inRange ? 0.0f : to.x);
}

}  // namespace game
