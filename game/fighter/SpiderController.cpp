/*
 * Turns recorded input into forces on a fighter's main body, once per physics step. OnMove stores
 * a vector and OnJump queues a ground jump or a web shot; FixedUpdate later chooses between ground
 * drive and air control and carries out what is queued. The stabilizer supplies the ground
 * direction and grounded state that these rules rest on, and is told in return when the fighter
 * wants to stop. The animator receives its parameters along the way.
 */
#include "game/fighter/SpiderController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ai/SpiderAI.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/IFighterWeapon.h"
#include "game/fighter/PlayRandomSound.h"
#include "game/fighter/SpiderAnimator.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/WeaponManager.h"
#include "game/fighter/WebMaker.h"

namespace game {

using engine::ForceMode2D;
using engine::Rigidbody2D;
using engine::Time;
using engine::Vector2;

// SpiderAnimator hashes the names it reads on its own, so the spelling here must match the one
// there.
const int SpiderController::kMovement = SpiderAnimator::StringToHash("Movement");
const int SpiderController::kMovementSpeed = SpiderAnimator::StringToHash("Movement_Speed");
const int SpiderController::kGrounded = SpiderAnimator::StringToHash("Grounded");
const int SpiderController::kHanging = SpiderAnimator::StringToHash("Hanging");
const int SpiderController::kRappelling = SpiderAnimator::StringToHash("Rappelling");
const int SpiderController::kJump = SpiderAnimator::StringToHash("Jump");

SpiderController::SpiderController() : stat(std::make_shared<GameplayStat>()) {}
SpiderController::~SpiderController() = default;

void SpiderController::Awake() {
  bodyStabilizer = GetComponent<Stabilizer>();
  health = GetComponentInChildren<SpiderHealthSystem>(true);
  weaponManager = GetComponentInChildren<WeaponManager>(true);
  ai = GetComponentInChildren<SpiderAI>(true);
  rigids.clear();
  for (Rigidbody2D* rb : GetComponentsInChildren<Rigidbody2D>(true)) rigids.emplace_back(rb);
  // Replaces the record made by the constructor; one handed over before this point would be
  // dropped.
  stat = std::make_shared<GameplayStat>();
  movementForceMultipliByTakeItem = 1.0f;
  jumpForceMultipliByTakeItem = 1.0f;
}

// ------------------------------------------------------------------ physics step

void SpiderController::FixedUpdate() {
  // Queued jumps and the stored input survive a stun or freeze and take effect afterwards.
  if (_stunned || freeze) return;
  Stabilizer* stab = bodyStabilizer.get();
  // HandleGroundMovement and Jump use the stabilizer without a check of their own and rely on this
  // one.
  if (!stab) return;
  // Done before the animator flags are written, so that they show the web's state after the
  // landing.
  if (stab->grounded && webMaker) webMaker->DisconnectWeb();
  if (bodyAnimator) {
    const bool connected = webMaker && webMaker->WebConnected();
    bodyAnimator->SetBool(kHanging, connected);
    bodyAnimator->SetBool(kRappelling, connected);
    bodyAnimator->SetBool(kGrounded, stab->grounded);
  }
  if (IsStandingUpright()) {
    _doubleJumpCooldown = 0.0f;
    _doubleJumpCounter = 0;
    // A web shot still queued on landing is dropped, not turned into a ground jump.
    _doubleJumpQueued = false;
    HandleGroundMovement(_movementInput);
    if (_jumpQueued) {
      Jump(_movementInput);
      return;  // this step's distance goes into the next count
    }
  } else {
    AirControl(_movementInput);
    if (_doubleJumpQueued && Time::time() > _doubleJumpCooldown) DoubleJump(_movementInput);
  }
  CountDistance();
}

void SpiderController::CountDistance() {
  if (!bodyRigidbody) return;
  const Vector2 p = bodyRigidbody->position();
  // The first count only stores the position. After steps without a count, the straight line
  // between the two positions is added.
  if (lastSpiderPosition) stat->moveUnit += Vector2::Distance(p, *lastSpiderPosition);
  lastSpiderPosition = p;
}

Vector2 SpiderController::GroundTangent() const {
  return bodyStabilizer ? Vector2Extension::Rotate(bodyStabilizer->closestGroundDirection, 90.0f)
                        : Vector2::right();
}

// Uses the projection on the tangent for the sign and the full length for the size, so slanted
// input still drives at full strength: on a floor, (0.6, 0.8) gives 1 and (-0.6, 0.8) gives -1.
// Input almost square to the ground keeps its small projection.
float SpiderController::GetForwardMagnitude(Vector2 v) const {
  const float p = Vector2Extension::ProjectDistance(v, GroundTangent());
  if (std::fabs(p) < 0.1f) return p;
  return p <= 0.0f ? -v.magnitude() : v.magnitude();
}

void SpiderController::HandleGroundMovement(Vector2 input) {
  Stabilizer& stab = *bodyStabilizer;
  const float f = GetForwardMagnitude(input);
  const Vector2 drive = GroundTangent() * f;
  const float g = GetForwardMagnitude(stab.velocityRelativeToGround);
  // Ground speed as a signed share of the maximum; a maximum of zero gives 0 instead of a division
  // by zero.
  const float r = stab.groundMaxVelocity != 0.0f ? g / stab.groundMaxVelocity : 0.0f;
  // The item and outfit factors add up: 2 with neither, 6 during a speed-up.
  if (bodyRigidbody)
    bodyRigidbody->AddForce(drive * movementForce *
                            (movementForceMultipliByTakeItem + GetTotalMoveSpeedMultiply()));
  stab.stopping = std::fabs(f) < 0.5f;
  // The ground is pushed opposite to the drive. With the division by 10 in TryPushOff, the impulse
  // is the drive times movementForce / 2000.
  if (!stab.stopping) TryPushOff(-drive, movementForce / 200.0f);
  if (!bodyAnimator) return;
  // The legs follow the larger of input and real speed: input 1 at a share of 0.3 walks at 1,
  // while sliding at 0.3 without input walks at 0.3.
  if (std::fabs(f) > std::fabs(r)) {
    bodyAnimator->SetFloat(kMovement, f);
    bodyAnimator->SetFloat(kMovementSpeed, std::fabs(f));
  } else if (stab.stopped) {
    bodyAnimator->SetFloat(kMovement, 0.0f);
    bodyAnimator->SetFloat(kMovementSpeed, 0.0f);
  } else {
    bodyAnimator->SetFloat(kMovement, r);
    bodyAnimator->SetFloat(kMovementSpeed, std::fabs(r));
  }
}

// The length of the direction scales the impulse too. It acts at the hit point, so a push off
// centre also turns the ground piece.
void SpiderController::TryPushOff(Vector2 direction, float force) {
  if (!bodyRigidbody || !bodyStabilizer) return;
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(
      bodyRigidbody->position(), bodyStabilizer->closestGroundDirection, 10.0f, bodyStabilizer->worldLayers);
  if (!hit) return;
  // The ground piece may be a movable body: walking and jumping push it away.
  if (Rigidbody2D* groundBody = hit.transform().gameObject().GetComponent<Rigidbody2D>())
    groundBody->AddForceAtPosition(direction * force / 10.0f, hit.point, ForceMode2D::Impulse);
}

void SpiderController::Jump(Vector2 /*inputDirection*/) {
  Stabilizer& stab = *bodyStabilizer;
  // Keeps the steps right after take-off, with the body still close to the ground, from counting
  // as a landing.
  stab.DisableGroundedForTime(0.2f);
  const float strength = jumpForce * jumpForceMultipliByTakeItem * GetTotalJumpSpeedIncreasePercent();
  // Straight away from the nearest ground; the input does not steer a ground jump.
  if (bodyRigidbody) bodyRigidbody->AddForce(-stab.closestGroundDirection * strength, ForceMode2D::Impulse);
  _jumpQueued = false;
  _jumpCooldown = Time::time() + 0.8f;
  PlayJumpSound();
  if (bodyAnimator) bodyAnimator->SetTrigger(kJump);
  // The ground gets a tenth of the jump's impulse, in the opposite direction.
  TryPushOff(stab.closestGroundDirection, strength);
  onJump.Invoke();
}

void SpiderController::DoubleJump(Vector2 inputDirection) {
  // Without clear input the web goes straight up.
  const Vector2 d = inputDirection.magnitude() < 0.1f ? Vector2::up() : inputDirection;
  _doubleJumpQueued = false;
  _doubleJumpCounter += 1;
  const float now = Time::time();
  // The counter has already gone up, so the waits grow from 0.6 s to 0.7 s to 0.8 s until an
  // upright landing resets them.
  _doubleJumpCooldown = now + 0.5f + 0.1f * static_cast<float>(_doubleJumpCounter);
  // Also holds back a ground jump for half a second, should the fighter land at once.
  _jumpCooldown = now + 0.5f;
  // No impulse here: the web pulls the fighter.
  if (webMaker && startWebRigidbody) webMaker->ShootWeb(&startWebRigidbody->gameObject(), d.normalized());
  PlayJumpSound();
  if (bodyAnimator) bodyAnimator->SetTrigger(kJump);
  onWebMaker.Invoke();
}

void SpiderController::AirControl(Vector2 input) {
  if (!bodyRigidbody) return;
  // At velocity (10, 0), input (-1, 0) compares 10 with 9 and gets factor 2; input (1, 0) compares
  // 10 with 11 and gets 0.5.
  const Vector2 v = bodyRigidbody->velocity();
  // Input against the motion brakes harder than input along it accelerates.
  const float k = v.magnitude() > (v + input).magnitude() ? 2.0f : 0.5f;
  // Weightless, the control steers up and down as well: nothing else would bring a floating
  // fighter back to a surface.
  const bool weightless = engine::Physics2D::gravity().sqrMagnitude() < 1e-6f;
  bodyRigidbody->AddForce({input.x * airControlForce * k, weightless ? input.y * airControlForce * k : 0.0f});
}

void SpiderController::PlayJumpSound() {
  const float pitch = engine::Random::Range(1.5f, 2.0f);
  if (jumpSound) {
    jumpSound->SetPitch(pitch);
    jumpSound->Play();
  }
}

// ------------------------------------------------------------------ input

void SpiderController::OnMove(Vector2 value) {
  // The vector stays in force on every step until the next call.
  _movementInput = (_stunned || freeze) ? Vector2::zero() : value;
}

void SpiderController::OnJump(bool isPress) {
  if (_stunned || freeze) return;
  if (!isPress) {
    // Letting go of the jump control always lets go of the web.
    if (webMaker) webMaker->DisconnectWeb();
    return;
  }
  const float now = Time::time();
  if (IsGrounded()) {
    if (now > _jumpCooldown && IsStandingUpright()) {
      // Only queued here; the force is applied in FixedUpdate, and only if the body stands upright
      // in that step.
      _jumpQueued = true;
      // Clears a leftover trigger, so that the kick starts with the take-off in Jump.
      if (bodyAnimator) bodyAnimator->ResetTrigger(kJump);
    }
    return;  // a tilted body or a running cooldown drops the press
  }
  // A press during the cooldown is ignored, not saved for later.
  if (now > _doubleJumpCooldown) _doubleJumpQueued = true;
}

}  // namespace game
