#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// The top of a UI tree. Its local space is the reference space: 1920x1080 units, origin at the
/// centre, y up, the unit of every widget size and position below it. The reference rectangle
/// is scaled to fit the window whole (letterboxed to the window's aspect): on a wider window the
/// extra width, on a taller one the extra height, is visible space beyond ±960 / ±540 that
/// anchored widgets can use; nothing of the reference rectangle is ever cut off.
/// Registers itself with the scene's `UISystem`, which routes pointers to it and draws it.
class UIRoot : public Component {
 public:
  static constexpr Vector2 kReferenceSize{1920.0f, 1080.0f};

  /// Reference size of this root (default 1920x1080).
  Vector2 referenceSize = kReferenceSize;

  void OnEnable() override;
  void OnDisable() override;
  bool wantsUpdates() const override { return false; }

  /// Screen pixels per reference unit on a screen of this size.
  float ScaleFor(Vector2 screenSize) const;
  /// The whole screen measured in reference units (at least the reference size).
  Vector2 VisibleSize(Vector2 screenSize) const;
  /// Screen pixels (origin top-left, y down) -> reference units (origin centre, y up).
  Vector2 ScreenToReference(Vector2 screenPx, Vector2 screenSize) const;
  /// Reference units -> screen pixels.
  Vector2 ReferenceToScreen(Vector2 reference, Vector2 screenSize) const;
  /// The same two with the input's screen size (`Input::screenSize()`).
  Vector2 ScreenToReference(Vector2 screenPx) const;
  Vector2 ReferenceToScreen(Vector2 reference) const;

  /// The widgets' world (the scene space the UI objects live in) <-> reference units.
  Vector2 ReferenceToWorld(Vector2 reference) const;
  Vector2 WorldToReference(Vector2 world) const;
  /// Screen pixels -> the widgets' world, with the input's screen size.
  Vector2 ScreenToWorld(Vector2 screenPx) const;
};

}  // namespace engine
