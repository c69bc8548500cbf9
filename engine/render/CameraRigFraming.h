#pragma once
#include "engine/core/Math.h"
#include "engine/render/Bounds2D.h"

namespace engine {

/// What a camera must see and how: the box to frame, where its centre goes on screen, and the
/// lens limits. Degrees and world units.
struct FramingRequest {
  Bounds2D bounds;
  /// Where the box's centre sits, as fractions of the screen from the left and from the top
  /// (0.5, 0.5 = centre; y = 0.6 puts it a little below the middle).
  float screenX = 0.5f;
  float screenY = 0.5f;
  /// Share of the screen the box fills when centred (1 = edge to edge).
  float framingSize = 0.8f;
  float minFov = 10.0f;
  float maxFov = 80.0f;
  /// Width over height of the screen, and the eye's distance from the play plane.
  float aspect = 16.0f / 9.0f;
  float distance = 200.0f;
};

/// Where a camera goes and how wide it looks to frame a request.
struct FramingResult {
  Vector2 position;
  float fieldOfView = 60.0f;
};

/// The vertical field of view that fits the box at its screen position, clamped to the limits.
float FramingFieldOfView(const FramingRequest& r);
/// The camera position that puts the box's centre at its screen position with that fov.
Vector2 FramingPosition(const FramingRequest& r, float fieldOfView);
/// Both at once.
inline FramingResult Frame(const FramingRequest& r) {
  float fov = FramingFieldOfView(r);
  return {FramingPosition(r, fov), fov};
}

}  // namespace engine
