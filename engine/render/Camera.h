#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds2D.h"

namespace engine {

class Scene;

/// Looks at the world from its object's position (and rotation). A perspective-style camera:
/// it sits `distance` units in front of the play plane with a vertical field of view, so the
/// visible world height is 2 * distance * tan(fieldOfView / 2). With the default distance a
/// field of view of 60 degrees shows about 230 units of height; the camera rig zooms by changing
/// the field of view. Screen points are pixels with the origin at the top-left and y down (as
/// the window and pointer events have them); viewport points run from (0, 0) at the bottom-left
/// to (1, 1) at the top-right.
class Camera : public Component {
 public:
  /// Distance of the eye from the play plane in world units (fov 60 -> 230.9 units high).
  static constexpr float kDefaultDistance = 200.0f;

  /// Vertical field of view in degrees (clamped to 1..179 when used).
  float fieldOfView = 60.0f;
  /// Eye distance from the play plane, world units.
  float distance = kDefaultDistance;
  /// Colour the frame is cleared to; with `gradientBackground` the top colour of a vertical
  /// gradient down to `backgroundBottomColor`.
  Color backgroundColor = Color::FromHex(0x1E2A3A);
  Color backgroundBottomColor = Color::FromHex(0x0E141C);
  bool gradientBackground = false;
  /// Among several enabled cameras the highest depth is the main one (ties: the last enabled).
  int depth = 0;

  /// The main camera of a scene: enabled, highest depth, preferring objects tagged "MainCamera";
  /// null when the scene has none. Cameras are scene-scoped: one scene never sees another's.
  static Camera* main(const Scene& scene);
  /// The main camera of the scene of the most recently enabled camera (for code that has no
  /// scene at hand; prefer main(scene) when several scenes are alive, as in tests).
  static Camera* main();

  /// The screen the camera maps onto, in pixels; the draw pass sets it every frame. Before the
  /// first frame it is 1280 x 720.
  void SetPixelSize(int width, int height);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

  /// Visible world height and width in units at the play plane.
  float visibleHeight() const;
  float visibleWidth() const { return visibleHeight() * aspect(); }
  /// Pixels per world unit on screen.
  float pixelsPerUnit() const { return static_cast<float>(pixelHeight_) / visibleHeight(); }
  /// The world box the camera sees (the bounding box of the view when the camera is rotated).
  Bounds2D visibleWorldRect() const;
  /// True when the world box overlaps the visible area.
  bool IsVisible(const Bounds2D& worldBounds) const { return visibleWorldRect().Overlaps(worldBounds); }

  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToViewportPoint(Vector2 world) const;
  Vector2 ViewportToWorldPoint(Vector2 viewport) const;

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;
  bool wantsUpdates() const override { return false; }

 private:
  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
};

}  // namespace engine
