#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Fades the sprite on its object in when first shown and can dissolve it away. Speeds are
/// alpha per second; the fade snaps to its end once within 0.05 of it.
class PhaseInEffect : public engine::Component {
 public:
  /// Start fully visible instead of fading in.
  bool skipPhaseIn = false;
  bool _isPhasingIn = false;
  bool _isDissolving = false;
  float _phaseInSpeed = 2.0f;
  float _dissolveSpeed = 4.0f;
  engine::Ref<engine::SpriteRenderer> _renderer;

  void Enable();
  void Disable();
  /// Starts a fade-in with that speed and stops a dissolve.
  void StartPhasingIn(float speed);
  /// Starts a dissolve with that speed unless one is already running.
  void StartDissolve(float speed);
  void StopDissolve() { _isDissolving = false; }
  void StopPhaseIn() { _isPhasingIn = false; }
  bool IsDissolving() const { return _isDissolving; }
  bool IsPhasingIn() const { return _isPhasingIn; }
  void SetAlpha(float alpha);
  /// Adds to the alpha, clamped to [0, 1].
  void AddAlpha(float delta);
  float Alpha() const;

  void Start() override;
  void FixedUpdate() override;

 private:
  void TakeRenderer();
};

}  // namespace game
