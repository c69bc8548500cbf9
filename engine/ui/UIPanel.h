#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// How a panel limits what its widgets show.
enum class UIClipping { None, Rect };

/// A group of widgets drawn together: every widget under it (up to the next panel) draws and
/// takes pointers in the order of panel `depth` first, widget depth second. Higher draws on top.
/// With clipping, its widgets show and take pointers only inside the clip rectangle.
/// The clip rectangle sits in the panel's local space at `clipCenter + clipOffset`; a scroll
/// view moves the panel and shifts `clipOffset` back by the same amount, so the window stays
/// put on screen while the content moves. Panels are expected unrotated.
class UIPanel : public UIRect {
 public:
  /// Draw order among panels; higher is on top.
  int depth = 0;
  UIClipping clipping = UIClipping::None;
  /// Clip region in local units (centre and size) before `clipOffset`.
  Vector2 clipCenter;
  Vector2 clipSize{400.0f, 300.0f};
  /// Shift of the clip region, moved against the panel's own movement by scroll views.
  Vector2 clipOffset;

  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override { alpha_ = Mathf::Clamp01(a); }

  /// The clip region in local units (centre + offset, size).
  Bounds2D localClipRect() const;
  /// The clip region in its root's reference units; the whole plane without clipping.
  Bounds2D referenceClipRect() const;
  /// The clip region in world units of the UI objects.
  Bounds2D worldClipRect() const;

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
