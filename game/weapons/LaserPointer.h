#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The laser sight: a line from the origin along its up axis to the first thing it meets, or
/// `maxDistance` long.
class LaserPointer : public engine::Component {
 public:
  engine::LayerMask layerMask;
  engine::Ref<engine::GameObject> origin;
  float maxDistance = 150.0f;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  engine::Vector2 _targetCoordinates;
  float _stopBlinking = 0.0f, _nextBlink = 0.0f, _blinkingInterval = 0.0f;

  void Start() override;
  void OnEnable() override { _measured = false; }
  void FixedUpdate() override;
  void Update() override;

 private:
  float _hitDistance = 0.0f;  // from the last physics step
  bool _measured = false;
};

}  // namespace game
