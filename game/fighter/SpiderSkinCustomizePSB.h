#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class SpriteResolver;
}  // namespace engine

namespace game {

/// Puts a skin on the body: every body-part sprite resolver under this object switches to its
/// category's sprite for the skin ("Leg" shows "Leg_" + skin name), and the drawn limbs take
/// the colour the library keeps under kArmCategory for the skin.
class SpiderSkinCustomizePSB : public engine::Component {
 public:
  /// The library category whose sprite colour the drawn limbs take.
  static constexpr const char* kArmCategory = "Arm";

  /// The body-part resolvers, found the first time a skin is set.
  std::vector<engine::Ref<engine::SpriteResolver>> _skinsResolvers;
  /// Drawn limbs (line renderers) coloured by the skin.
  std::vector<engine::Ref<engine::LineRenderer>> limbLines;

  /// Switches every resolver to category + "_" + label; a label the library lacks keeps the
  /// current sprites (one log line). Returns whether the library knows the skin.
  bool SetSkin(const std::string& label);
  /// The label last put on (empty before the first skin).
  const std::string& currentSkin() const { return current_; }

  bool wantsUpdates() const override { return false; }

 private:
  std::string current_;
};

}  // namespace game
