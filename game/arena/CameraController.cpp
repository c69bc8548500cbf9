#include "game/arena/CameraController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/TargetGroup.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/arena/FollowTransform.h"

namespace game {

namespace {
constexpr size_t kAnchorEntry = 0;
constexpr size_t kPlayerEntry = 1;
constexpr size_t kFirstEnemyEntry = 2;
constexpr float kOverviewWeight = 100.0f;
constexpr float kSubTargetWeight = 0.6f;
}  // namespace

void CameraController::LoadOnceTime() {
  SetCameraFOV(StoredCameraFOV());
  if (uiSliderCameraFOV) uiSliderCameraFOV->SetValue(StoredCameraFOV());
}

float CameraController::StoredCameraFOV() {
  return engine::PreferenceStore::Current().GetFloat(kFovKey, 0.5f);
}

void CameraController::SetCameraFOV(float value) {
  // NaN from a bad stored value would poison the lens; it counts as the default.
  if (!(value == value)) value = 0.5f;
  value = engine::Mathf::Clamp(value, 0.001f, 1.0f);
  engine::PreferenceStore::Current().SetFloat(kFovKey, value);
  if (_virtualCamera) _virtualCamera->maximumFOV = value * (maxFOV - minFOV) + minFOV;
}

void CameraController::SetMainTarget(engine::GameObject* target) {
  if (followTransform) followTransform->transformToFollow = target;
}

void CameraController::AddSubTarget(engine::GameObject* target, float radius) {
  if (_cameraTargetGroup && target) _cameraTargetGroup->AddMember(target, kSubTargetWeight, radius);
}

void CameraController::CleanTargetArray() {
  if (_cameraTargetGroup) _cameraTargetGroup->RemoveMissing();
}

float CameraController::OverviewRadius(const engine::Bounds2D& bounds, float screenWidth,
                                       float screenHeight) {
  engine::Vector2 size = bounds.size();
  float aspectInverse = screenWidth > 0 ? screenHeight / screenWidth : 0.0f;
  return std::max(size.x * aspectInverse * kOverviewRadiusFactor, size.y * kOverviewRadiusFactor);
}

float CameraController::EnemyWeight(float distance) {
  return 0.8f * engine::Mathf::Clamp01(2.0f - distance / 300.0f);
}

void CameraController::EnableOverviewCamera(const engine::Bounds2D& bounds) {
  if (AnchorPoint000) AnchorPoint000->transform().SetPosition(bounds.center());
  if (!_cameraTargetGroup || _cameraTargetGroup->targets.size() <= kAnchorEntry) return;
  engine::Camera* cam =
      _virtualCamera && _virtualCamera->output ? _virtualCamera->output.get() : engine::Camera::main(scene());
  float w = cam ? static_cast<float>(cam->pixelWidth()) : 1280.0f;
  float h = cam ? static_cast<float>(cam->pixelHeight()) : 720.0f;
  auto& anchor = _cameraTargetGroup->targets[kAnchorEntry];
  anchor.weight = kOverviewWeight;
  anchor.radius = OverviewRadius(bounds, w, h);
}

void CameraController::DisableOverviewCamera() {
  if (_cameraTargetGroup && _cameraTargetGroup->targets.size() > kAnchorEntry)
    _cameraTargetGroup->targets[kAnchorEntry].weight = 0.0f;
}

void CameraController::SetPlayerRadius(float radius) {
  if (_cameraTargetGroup && _cameraTargetGroup->targets.size() > kPlayerEntry)
    _cameraTargetGroup->targets[kPlayerEntry].radius = radius;
}

void CameraController::EnableChooseWeaponView() {
  if (_virtualCamera) {
    _virtualCamera->screenX = 0.19f;
    _virtualCamera->screenY = 0.6f;
  }
  SetPlayerRadius(radiusChooseWeapon);
}

void CameraController::DisableChooseWeaponsView() {
  if (_virtualCamera) _virtualCamera->screenX = 0.5f;
  SetPlayerRadius(radiusPlaying);
}

void CameraController::Update() {
  CleanTargetArray();
  if (!_cameraTargetGroup) return;
  auto& targets = _cameraTargetGroup->targets;
  if (targets.size() <= kFirstEnemyEntry) return;
  engine::Vector2 from = followTransform ? followTransform->transform().position() : engine::Vector2{};
  for (size_t i = kFirstEnemyEntry; i < targets.size(); ++i) {
    float d = engine::Vector2::Distance(from, targets[i].object->transform().position());
    targets[i].weight = EnemyWeight(d);
  }
}

}  // namespace game
