#include "game/fighter/TextPrompts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

using engine::Vector2;

namespace {

// Clamps to [centre - half + margin, centre + half - margin]; when the margin eats the whole
// view the bounds would cross, and the centre is the only sound place.
float ClampInView(float value, float centre, float half, float margin) {
  const float lo = centre - half + margin;
  const float hi = centre + half - margin;
  if (!(lo <= hi)) return centre;
  return std::clamp(value, lo, hi);
}

}  // namespace

Vector2 TextPrompts::MarkerGoal(Vector2 bodyPosition, Vector2 offset, Vector2 cameraPosition, Vector2 view) {
  const float margin = offset.magnitude() / 2.0f;
  const Vector2 goal = bodyPosition + offset;
  return {ClampInView(goal.x, cameraPosition.x, view.x / 2.0f, margin),
          ClampInView(goal.y, cameraPosition.y, view.y / 2.0f, margin)};
}

int TextPrompts::DistanceMeters(Vector2 bodyPosition, Vector2 markerPosition, Vector2 offset) {
  const float units = Vector2::Distance(bodyPosition, markerPosition) - offset.magnitude() / 2.0f;
  return std::max(0, engine::Mathf::RoundToInt(units / 10.0f));
}

void TextPrompts::ShowTextPrompt(const std::string& text, float timer) {
  _prompt = text;
  Invoke("DismissText", timer, [this] { DismissText(); });
}

void TextPrompts::DismissText() { _prompt.clear(); }

void TextPrompts::Start() {
  if (!textMesh) textMesh = GetComponentInChildren<engine::TextMesh>(true);
  if (textMesh) textMesh->color = textColor;
  _mainCamera = engine::Camera::main(scene());
}

void TextPrompts::Update() {
  if (!_mainCamera || !_mainCamera->isActiveAndEnabled()) _mainCamera = engine::Camera::main(scene());
  engine::Camera* camera = _mainCamera.get();
  if (!camera) return;
  _cameraPosition = camera->transform().position();
  _frustumHeight = camera->visibleHeight();
  _frustumWidth = camera->visibleWidth();
  if (textMesh) textMesh->text.clear();
  if (!followRigidbody || (spiderHealthSystem && spiderHealthSystem->dead)) return;

  const Vector2 body = followRigidbody->position();
  const Vector2 goal = MarkerGoal(body, offset, _cameraPosition, {_frustumWidth, _frustumHeight});
  const Vector2 at = transform().position();
  transform().SetPosition(at + (goal - at) * 0.4f);

  if (mainSprite && mainSprite->IsVisibleTo(*camera)) return;
  if (textMesh)
    textMesh->text = std::to_string(DistanceMeters(body, transform().position(), offset)) + "m";
}

}  // namespace game
