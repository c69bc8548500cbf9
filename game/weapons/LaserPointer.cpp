#include "game/weapons/LaserPointer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LaserPointer::Start() {
  if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
  if (!origin) origin = &gameObject();
}

void LaserPointer::FixedUpdate() {
  if (!_lineRenderer || !origin) return;
  // The sight's length is found once per physics step (the world moves only then); every frame
  // draws it along the sight's current direction.
  engine::Vector2 from = origin->transform().position();
  engine::Vector2 up = origin->transform().up();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, up, maxDistance, layerMask);
  _hitDistance = hit ? hit.distance : maxDistance;
  _measured = true;
}

void LaserPointer::Update() {
  if (!_lineRenderer || !origin) return;
  if (!_measured) FixedUpdate();
  engine::Vector2 from = origin->transform().position();
  engine::Vector2 up = origin->transform().up();
  _targetCoordinates = from + up * _hitDistance;
  _lineRenderer->SetPositionCount(2);
  _lineRenderer->SetPosition(0, from);
  _lineRenderer->SetPosition(1, _targetCoordinates);
}

}  // namespace game
