#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraRigFraming.h"

namespace engine {

class Camera;
class CameraTargetGroup;

/// Frames a CameraTargetGroup and drives a Camera (its position and field of view) every frame,
/// after all LateUpdates (through CameraRigSystem): the group's weighted box goes to the framing screen
/// position, the view widens or narrows between the fov limits to fit it, both follow with damping on game
/// time, and running camera shakes (ImpulseChannel) are added on top. An empty group leaves the camera where
/// it is.
class VirtualCamera : public Component {
 public:
  /// The group framed (null: nothing to frame).
  Ref<CameraTargetGroup> follow;
  /// The camera driven (null: the scene's main camera).
  Ref<Camera> output;
  /// Where the group's centre sits, fractions from the left and from the top (0.5 = centre).
  float screenX = 0.5f;
  float screenY = 0.5f;
  /// Share of the screen the group fills when centred.
  float groupFramingSize = 0.8f;
  /// Field-of-view limits in degrees.
  float minimumFOV = 10.0f;
  float maximumFOV = 80.0f;
  /// Time constant of the follow and the zoom in game seconds (0 = no lag).
  float damping = 0.4f;

  /// The framed pose without shake (what the camera follows).
  Vector2 position() const { return position_; }
  float fieldOfView() const { return fov_; }
  /// The next update jumps straight to the framing (after a cut, or on the first frame).
  void SnapToTargets() { snap_ = true; }
  /// Frames now with `dt` game seconds of damping and drives the camera (the rig system calls
  /// it once per frame).
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;
  bool wantsUpdates() const override { return false; }

 private:
  Camera* Output() const;

  Vector2 position_;
  float fov_ = 60.0f;
  bool snap_ = true;
};

}  // namespace engine
