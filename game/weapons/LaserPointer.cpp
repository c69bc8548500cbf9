#include "game/weapons/LaserPointer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LaserPointer::Start() {
  if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
  if (!origin) origin = &gameObject();
}

void LaserPointer::Update() {
  if (!_lineRenderer || !origin) return;
  engine::Vector2 from = origin->transform().position();
  engine::Vector2 up = origin->transform().up();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, up, maxDistance, layerMask);
  _targetCoordinates = hit ? hit.point : from + up * maxDistance;
  _lineRenderer->SetPositionCount(2);
  _lineRenderer->SetPosition(0, from);
  _lineRenderer->SetPosition(1, _targetCoordinates);
}

}  // namespace game
