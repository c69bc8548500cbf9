/*
 * Moves a camera so that a target group stays framed, easing position and field of view together.
 * Enabling registers with the scene's CameraRigSystem, which calls Step; Step works out the
 * framing, blends towards it, then writes the result and the shake to the camera.
 */
#include "engine/render/CameraRig.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRigSystem.h"
#include "engine/render/ImpulseChannel.h"
#include "engine/render/TargetGroup.h"

namespace engine {

Camera* VirtualCamera::Output() const { return output ? output.get() : Camera::main(scene()); }

void VirtualCamera::OnEnable() {
  scene().System<CameraRigSystem>().Add(this);
  snap_ = true;
}

void VirtualCamera::OnDisable() {
  if (auto* rig = scene().FindSystem<CameraRigSystem>()) rig->Remove(this);
}

void VirtualCamera::Step(float dt) {
  Camera* cam = Output();
  if (!cam) return;
  if (snap_) {
    position_ = cam->transform().position();
    fov_ = cam->fieldOfView;
  }
  CameraTargetGroup* group = follow.get();
  if (group && !group->IsEmpty()) {
    FramingRequest request{group->BoundingBox(), screenX,    screenY,       groupFramingSize,
                           minimumFOV,           maximumFOV, cam->aspect(), cam->distance};
    // The exponential keeps the lag independent of frame rate: with damping 0.4, a dt of 0.4
    // covers about 63% of the gap to a fixed goal.
    float t = (snap_ || damping <= 0.0f) ? 1.0f : 1.0f - std::exp(-std::max(dt, 0.0f) / damping);
    fov_ = Mathf::LerpUnclamped(fov_, FramingFieldOfView(request), t);
    // Position uses the eased fov_, not the final one, to suit the zoom shown this frame.
    position_ = Vector2::LerpUnclamped(position_, FramingPosition(request, fov_), t);
    snap_ = false;
  }
  Vector2 shake;
  if (auto* channel = scene().FindSystem<ImpulseChannel>()) shake = channel->OffsetAt(Time::unscaledTime());
  cam->transform().SetPosition(position_ + shake);
  cam->fieldOfView = fov_;
}

}  // namespace engine
