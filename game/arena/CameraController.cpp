/*
 * Steers what the camera frames by changing weights and radii in a target group whose first two
 * entries are the anchor and the player, with enemies after them. Each update drops missing
 * objects, picks one enemy as the focus, then slides every enemy's weight toward a value set by
 * its distance, by whether it is the focus and by whether it was released. The overview works
 * through the anchor's weight, and the weapon view through the player's radius and the screen
 * offset.
 */
#include "game/arena/CameraController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/TargetGroup.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/arena/FollowTransform.h"

namespace game {

namespace {
// Positions in the target group. Everything from entry 2 on is weighted as an enemy, so the anchor
// and the player have to be added before the first sub target.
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
  // The setting is a fraction of the range between `minFOV` and `maxFOV`: with limits of 40 and
  // 60, a value of 0.5 gives 50. It is stored even when there is no virtual camera to apply it to.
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
  // Width is converted to the height it needs on this screen, and the larger demand wins. At 1280
  // x 720 a 400 x 200 box compares 225 with 200, both times the factor, so its width decides. A
  // screen width of zero leaves only the height.
  return std::max(size.x * aspectInverse * kOverviewRadiusFactor, size.y * kOverviewRadiusFactor);
}

float CameraController::EnemyWeight(float distance) {
  // Full weight of 0.8 up to 300 units, then a straight fall to zero at 600: at 450 units it is
  // 0.4.
  return 0.8f * engine::Mathf::Clamp01(2.0f - distance / 300.0f);
}

float CameraController::FramedWeight(float distance, bool isFocus) const {
  const float w = EnemyWeight(distance);
  if (isFocus) return w;
  // Enemies other than the focus fade out by `crowdRange` as well. With a range of 100, one at 150
  // units gets 0.8 x 0.5 = 0.4, and from 200 on it gets nothing. A range of zero or less leaves
  // only the focus framed.
  const float closeness = crowdRange > 0.0f ? engine::Mathf::Clamp01(2.0f - distance / crowdRange) : 0.0f;
  return w * closeness;
}

void CameraController::ReleaseSubTarget(engine::GameObject* target) {
  // The object stays in the target group, and `Update` takes its weight down step by step, so the
  // view does not jump. Releasing it twice adds no second entry.
  if (target && !IsReleased(target)) _released.emplace_back(target);
  if (target == _focus.get()) _focus = nullptr;
}

bool CameraController::IsReleased(const engine::GameObject* o) const {
  for (const auto& r : _released)
    if (r.get() == o) return true;
  return false;
}

void CameraController::EnableOverviewCamera(const engine::Bounds2D& bounds) {
  if (AnchorPoint000) AnchorPoint000->transform().SetPosition(bounds.center());
  if (!_cameraTargetGroup || _cameraTargetGroup->targets.size() <= kAnchorEntry) return;
  engine::Camera* cam =
      _virtualCamera && _virtualCamera->output ? _virtualCamera->output.get() : engine::Camera::main(scene());
  float w = cam ? static_cast<float>(cam->pixelWidth()) : 1280.0f;
  float h = cam ? static_cast<float>(cam->pixelHeight()) : 720.0f;
  auto& anchor = _cameraTargetGroup->targets[kAnchorEntry];
  // Outweighs the enemies, which reach 0.8 at most, so the anchor's radius dominates the framing
  // until the weight is set back to zero.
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

// Expects a target group whose missing members are already removed, because it uses each enemy's
// object without a check; `Update` sees to both first.
void CameraController::PickFocus(engine::Vector2 from) {
  const auto& targets = _cameraTargetGroup->targets;
  engine::GameObject* nearest = nullptr;
  float nearestDistance = 0.0f, focusDistance = -1.0f;
  for (size_t i = kFirstEnemyEntry; i < targets.size(); ++i) {
    engine::GameObject* o = targets[i].object.get();
    if (IsReleased(o)) continue;
    const float d = engine::Vector2::Distance(from, o->transform().position());
    if (o == _focus.get()) focusDistance = d;
    if (!nearest || d < nearestDistance) {
      nearest = o;
      nearestDistance = d;
    }
  }
  // A distance still at -1 means the old focus is gone or released, so the nearest enemy takes
  // over, or null if none is left. Otherwise a rival must be nearer by more than the margin: with
  // a margin of 20 and the focus at 100, only one closer than 80 replaces it. This keeps the focus
  // from flickering between two enemies at similar distances.
  if (focusDistance < 0.0f || nearestDistance < focusDistance - focusMargin) _focus = nearest;
}

void CameraController::Update() {
  CleanTargetArray();
  std::erase_if(_released, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  if (!_cameraTargetGroup) return;
  auto& targets = _cameraTargetGroup->targets;
  if (targets.size() <= kFirstEnemyEntry) {
    _focus = nullptr;
    return;
  }
  engine::Vector2 from = followTransform ? followTransform->transform().position() : engine::Vector2{};
  PickFocus(from);
  // The largest weight change this frame, so time and not frame rate sets the speed: a rate of 2
  // over 0.02 seconds allows 0.04.
  const float step = weightRate * engine::Time::deltaTime();
  for (size_t i = kFirstEnemyEntry; i < targets.size(); ++i) {
    engine::GameObject* o = targets[i].object.get();
    const float d = engine::Vector2::Distance(from, o->transform().position());
    const float wanted = IsReleased(o) ? 0.0f : FramedWeight(d, o == _focus.get());
    targets[i].weight = engine::Mathf::MoveTowards(targets[i].weight, wanted, step);
  }
}

}  // namespace game
