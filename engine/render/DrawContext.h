#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"

namespace engine {

class Camera;
class Scene;

/// What a renderable draws with during one pass: the device, the camera's world-to-screen
/// mapping, the scene's mask shapes and a scratch vertex buffer.
struct DrawContext {
  DrawContext(RenderDevice& device, const Camera& camera, Scene& scene);

  RenderDevice& device;
  const Camera& camera;
  Scene& scene;
  /// Pixels per world unit.
  float pixelsPerUnit = 1.0f;
  /// Convex screen-space pieces of every enabled sprite mask, gathered before drawing.
  std::vector<std::vector<Vector2>> maskPieces;
  /// Reusable buffer for building triangles.
  std::vector<Vertex> scratch;
  /// Reusable piece counts for RenderDevice::FillPieces over `scratch`.
  std::vector<int> pieceCounts;

  /// World point -> screen pixel (same as Camera::WorldToScreenPoint, precomputed).
  Vector2 ToScreen(Vector2 world) const {
    Vector2 d = world - camPos_;
    float lx = cos_ * d.x - sin_ * d.y, ly = sin_ * d.x + cos_ * d.y;
    return {lx * pixelsPerUnit + halfW_, halfH_ - ly * pixelsPerUnit};
  }
  /// World length -> pixels.
  float ToPixels(float worldLength) const { return worldLength * pixelsPerUnit; }

  /// Draws screen-space triangles, clipped to the masks as `interaction` asks.
  void Fill(const std::vector<Vertex>& triangles,
            SpriteMaskInteraction interaction = SpriteMaskInteraction::None);

 private:
  Vector2 camPos_;
  float cos_ = 1, sin_ = 0, halfW_ = 0, halfH_ = 0;
  std::vector<Vertex> clipped_;
};

}  // namespace engine
