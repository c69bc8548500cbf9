#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine

namespace game {

class CatalogueWeapon;
struct WeaponParameter;

/// One row of the weapon panel: an upgradable parameter with its level, its value now and at
/// the next level, the price of the step and the upgrade button (or the max-level mark at the
/// top). A row without a weapon or an upgradable parameter hides itself.
class WeaponParameterUI : public engine::Component {
 public:
  CatalogueWeapon* linkWeapon = nullptr;
  const WeaponParameter* linkParameter = nullptr;
  engine::Ref<engine::Label> lblDescription, lblCurrent, lblNext, lblPrice;
  engine::Ref<engine::GameObject> arrow, groupMaxLevel;
  /// Fades the upgrade button while the coins are short.
  engine::Ref<engine::UISprite> sprUpgradeButton;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Color baseCurrentColor = engine::Color::white();
  engine::Color maxColor{1.0f, 0.82f, 0.25f, 1.0f};

  void Set(CatalogueWeapon* weapon, const WeaponParameter* parameter);
  void Refresh();
  /// Not enough coins: the message; otherwise one confirmation (a second click while it is up
  /// does nothing) whose OK checks the top and the price again before raising the level.
  void ClickUpgrade();
  /// A confirmation of this row is up.
  bool asking() const { return asking_; }

  void Start() override;
  bool wantsUpdates() const override { return false; }

  /// A row under `parent` (unbound, hidden).
  static WeaponParameterUI* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos);

 private:
  engine::Subscription coinSub_;
  bool asking_ = false;
};

}  // namespace game
