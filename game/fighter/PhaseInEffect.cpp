/*
 * Fades a sprite by moving its alpha a little in each physics step. The alpha is kept only in the
 * renderer's colour, so SetAlpha and AddAlpha act on a running fade as well.
 */
#include "game/fighter/PhaseInEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kSnap = 0.05f;
}

// Called from every method that writes to the renderer, so they also work before Start.
void PhaseInEffect::TakeRenderer() {
  if (!_renderer) _renderer = GetComponent<engine::SpriteRenderer>();
}

void PhaseInEffect::Start() {
  TakeRenderer();
  // StartPhasingIn only sets the speed and flags, so the alpha has to be zeroed first.
  if (!skipPhaseIn) {
    SetAlpha(0.0f);
    StartPhasingIn(_phaseInSpeed);
  }
}

void PhaseInEffect::Enable() {
  TakeRenderer();
  if (_renderer) _renderer->SetEnabled(true);
}

void PhaseInEffect::Disable() {
  TakeRenderer();
  if (_renderer) _renderer->SetEnabled(false);
}

void PhaseInEffect::StartPhasingIn(float speed) {
  _phaseInSpeed = speed;
  _isPhasingIn = true;
  _isDissolving = false;
}

void PhaseInEffect::StartDissolve(float speed) {
  if (_isDissolving) return;
  _dissolveSpeed = speed;
  _isDissolving = true;
}

void PhaseInEffect::SetAlpha(float alpha) {
  TakeRenderer();
  if (_renderer) _renderer->color.a = alpha;
}

void PhaseInEffect::AddAlpha(float delta) { SetAlpha(engine::Mathf::Clamp01(Alpha() + delta)); }

// Without a renderer this reads as fully visible, which ends a fade-in on its first step.
float PhaseInEffect::Alpha() const { return _renderer ? _renderer->color.a : 1.0f; }

void PhaseInEffect::FixedUpdate() {
  float dt = engine::Time::fixedDeltaTime();
  if (_isPhasingIn) {
    // At speed 2 and a 0.02 s step, alpha gains 0.04 a step: 0.96 after 24 steps is within kSnap
    // and becomes 1.
    SetAlpha(Alpha() + dt * _phaseInSpeed);
    if (std::fabs(Alpha() - 1.0f) < kSnap) {
      SetAlpha(1.0f);
      _isPhasingIn = false;
    }
  }
  if (_isDissolving) {
    SetAlpha(Alpha() - dt * _dissolveSpeed);
    if (std::fabs(Alpha()) < kSnap) {
      SetAlpha(0.0f);
      _isDissolving = false;
    }
  }
}

}  // namespace game
