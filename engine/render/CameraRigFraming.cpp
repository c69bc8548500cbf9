#include "engine/render/CameraRigFraming.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A screen position at the very edge would need an infinitely wide view; keep some room.
constexpr float kMinMargin = 0.05f;
}  // namespace

float FramingFieldOfView(const FramingRequest& r) {
  Vector2 half = r.bounds.size() * 0.5f;
  // The box's centre at fraction s leaves min(s, 1 - s) of the screen on its narrow side, and
  // the box's half extent must fit there.
  float mx = std::max(kMinMargin, std::min(r.screenX, 1.0f - r.screenX));
  float my = std::max(kMinMargin, std::min(r.screenY, 1.0f - r.screenY));
  float size = std::clamp(r.framingSize, 0.05f, 1.0f);
  float aspect = std::max(r.aspect, 1e-3f);
  float height = std::max(half.y / my, half.x / (mx * aspect)) / size;
  float fov = 2.0f * std::atan(height * 0.5f / std::max(r.distance, 1e-3f)) * Rad2Deg;
  return Mathf::Clamp(fov, std::min(r.minFov, r.maxFov), r.maxFov);
}

Vector2 FramingPosition(const FramingRequest& r, float fieldOfView) {
  float height = 2.0f * std::max(r.distance, 1e-3f) * std::tan(fieldOfView * 0.5f * Deg2Rad);
  float width = height * r.aspect;
  // Screen y runs down: a centre below the middle (y > 0.5) puts the camera above it.
  return r.bounds.center() + Vector2{(0.5f - r.screenX) * width, (r.screenY - 0.5f) * height};
}

}  // namespace engine
