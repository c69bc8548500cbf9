#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds2D.h"

namespace engine {

struct DrawContext;
class Camera;

/// How a sprite relates to the scene's sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Base of every component the draw pass draws (sprites, lines, particles, world text). It is
/// listed for drawing while enabled and active; the pass sorts by sorting layer, then
/// `sortingOrder`, then depth (higher `Transform::localZ` further back), then creation order.
class Renderable : public Component {
 public:
  /// Sorting layer by name (see SortingLayer); unknown names draw on "Default".
  std::string sortingLayerName = "Default";
  /// Order within the layer: higher draws on top.
  int sortingOrder = 0;

  /// Draws itself through the context (screen-space triangles via the camera mapping).
  virtual void Draw(DrawContext& ctx) = 0;
  /// World box that holds everything it draws; false when it cannot tell (never culled).
  virtual bool GetWorldBounds(Bounds2D& out) const {
    (void)out;
    return false;
  }
  /// True for sprite masks: they draw nothing and add mask shapes instead.
  virtual bool isMask() const { return false; }
  /// Masks only: the convex screen-space pieces of the mask area.
  virtual void AppendMaskPolygons(const DrawContext& ctx, std::vector<std::vector<Vector2>>& out) const {
    (void)ctx;
    (void)out;
  }

  /// Enabled, active, and its bounds overlap what the scene's main camera sees.
  bool isVisible() const;
  /// The same against a given camera.
  bool IsVisibleTo(const Camera& camera) const;

  /// Creation order, the last tie-break of sorting.
  uint64_t serial() const { return serial_; }
  void OnEnable() override;
  void OnDisable() override;
  bool wantsUpdates() const override { return false; }

 private:
  friend class RenderList;
  static constexpr size_t kNotListed = static_cast<size_t>(-1);
  uint64_t serial_ = 0;
  /// Position in the scene's RenderList while listed, else kNotListed.
  size_t listIndex_ = kNotListed;
};

}  // namespace engine
