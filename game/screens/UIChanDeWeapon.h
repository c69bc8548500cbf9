#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace game {

class CatalogueWeapon;

/// A weapon's card: its name, its picture placed and sized as the catalogue says, a frame in
/// the weapon's colour, and the lights that mark the chosen weapon.
class UIChanDeWeapon : public engine::Component {
 public:
  /// Card size in reference units; the catalogue's picture placement is in card units.
  static constexpr float kCardWidth = 210.0f;
  static constexpr float kCardHeight = 260.0f;
  /// Reference units of one catalogue picture unit.
  static constexpr float kPictureUnit = 160.0f;

  const CatalogueWeapon* linkWeapon = nullptr;
  engine::Ref<engine::Label> lblWeaponName;
  engine::Ref<engine::UISprite> sprWeaponImage;
  engine::Ref<engine::GameObject> groupBlue, groupGreen, groupOrange;
  std::vector<engine::Ref<engine::GameObject>> lights;

  void Set(const CatalogueWeapon& weapon);
  void ActiveLight(bool enable);

  /// A card under `parent` at its origin.
  static UIChanDeWeapon* Build(engine::GameObject* parent);
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
