#pragma once
#include "engine/core/Component.h"

namespace engine {

class UIRoot;

/// What widgets and panels share: an alpha that multiplies down the tree, so fading a parent
/// fades everything under it.
class UIRect : public Component {
 public:
  /// This node's own alpha, 0..1.
  virtual float alpha() const = 0;
  virtual void SetAlpha(float a) = 0;
  /// Own alpha times the alpha of every UIRect above it.
  float finalAlpha() const;
  /// The UI root above (or on) this object; null when it is not under one.
  UIRoot* root() const;
  bool wantsUpdates() const override { return false; }
};

}  // namespace engine
