#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/EquipmentProperty.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine

namespace game {

/// One outfit piece of the shop: name, picture, the health, damage and speed it adds, its price
/// in coins or gems while it is not owned, and while it is owned the button to wear it.
/// Refreshes on every coin change, every outfit unlock and every change of what is worn.
class ShopItemUI_Equipment : public engine::Component {
 public:
  using EquipmentType = EquipmentProperty::EquipmentType;

  const EquipmentProperty* linkEquipmentProperty = nullptr;
  EquipmentType type = EquipmentType::Hat;
  engine::Ref<engine::Label> lblName, lblPriceCoin, lblPriceGem, lblHealth, lblDamage, lblSpeed, lblWear;
  engine::Ref<engine::UISprite> sprPicture;
  /// The picture fits inside these (reference units).
  float maxWidth = 500, maxHeight = 500;
  engine::Ref<engine::Button> btnBuy, btnWear;
  engine::Ref<engine::GameObject> groupBuy, groupOwned, vipBorder, buttonTidewallOnly, groupCoin, groupGem;

  /// Binds the item to the catalogue piece of that type and id.
  void Set(EquipmentType type, int id);
  void Refresh();
  /// Spends the price and unlocks the piece; a short balance only flashes the counter.
  void ClickBuy();
  /// Wears the owned piece.
  void ClickWear();

  void Start() override;
  bool wantsUpdates() const override { return false; }

  static ShopItemUI_Equipment* Build(engine::GameObject* parent, EquipmentType type, int id);

 private:
  engine::Subscription coinSub_, unlockSub_, equipSub_;
};

}  // namespace game
