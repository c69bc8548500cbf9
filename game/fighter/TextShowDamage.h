#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace game {

/// A damage number that floats up from a hit and removes itself after `aliveTime`.
class TextShowDamage : public engine::Component {
 public:
  float aliveTime = 0.8f;
  /// Game time at which it removes itself.
  float timeDestroy = 0.0f;
  engine::Ref<engine::TextMesh> _text;
  engine::Ref<engine::TweenPosition> _positionTween;
  engine::Ref<engine::TweenScale> _scaleTween;

  /// Shows `damage`: red and 1.5 times larger when critical, white otherwise; rises 25 units.
  void SetText(int damage, engine::Vector3 startPosition, engine::Vector3 direction, bool isCritical);
  void Start() override;
  void Update() override;
};

}  // namespace game
