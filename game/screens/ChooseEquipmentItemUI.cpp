/*
 * Shows one outfit piece, or the empty choice, as a small tile with a picture, a name and a
 * selection mark. Build makes both looks, and Set switches between them and keeps the piece that a
 * click later reports to the pre-game screen. That screen then calls Refresh on the slot's items,
 * so a tile does not mark itself.
 */
#include "game/screens/ChooseEquipmentItemUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/ChooseWeaponPregameUI.h"
#include "game/screens/ScreenKit.h"

namespace game {

namespace {
constexpr float kItemSize = 112.0f;
}

// The piece is copied, so the pointer need not outlive the call. A null pointer and a negative id
// both end at the early return, which is why `piece` can be read freely below it.
void ChooseEquipmentItemUI::Set(const EquipmentProperty* piece) {
  if (piece && piece->id >= 0)
    linkEquipmentProperty = *piece;
  else
    linkEquipmentProperty.reset();
  bool none = !linkEquipmentProperty;
  if (noneGroup) noneGroup->SetActive(none);
  if (equipmentGroup) equipmentGroup->SetActive(!none);
  if (none) return;
  if (lblEquipmentName) lblEquipmentName->text = piece->name;
  if (sprWeapon) {
    sprWeapon->spriteName = ScreenKit::OutfitShape(piece->equipmentSprite, static_cast<int>(type));
    sprWeapon->color = piece->color;
    // Pictures keep their natural size unless taller than the item allows.
    engine::Vector2 natural{kItemSize * 0.7f, kItemSize * 0.7f};
    // An item size of 112 gives 78.4 a side, which is under the limit of 150 and stays as it is.
    if (natural.y > kMaxPictureHeight) natural = natural * (kMaxPictureHeight / natural.y);
    sprWeapon->size = natural;
  }
}

// The empty entry has id -1, so a `chosenId` of -1 marks it.
void ChooseEquipmentItemUI::Refresh(int chosenId) {
  if (choosing) choosing->SetActive(id() == chosenId);
}

void ChooseEquipmentItemUI::ClickThis() {
  if (!linkEquipmentProperty) return;
  if (ChooseWeaponPregameUI* choice = ChooseWeaponPregameUI::gInstance()) choice->ChooseEquipment(type, id());
}

ChooseEquipmentItemUI* ChooseEquipmentItemUI::Build(engine::GameObject* parent,
                                                    EquipmentProperty::EquipmentType type) {
  using engine::UIFactory;
  engine::GameObject* root = UIFactory::Object(parent, "Outfit");
  auto* item = root->AddComponent<ChooseEquipmentItemUI>();
  item->type = type;

  engine::UISprite* mark =
      UIFactory::Box(root, "Choosing", {0, 0}, {kItemSize + 18, kItemSize + 18}, ScreenKit::kGold);
  mark->depth = 0;
  engine::UISprite* back =
      UIFactory::Box(root, "Back", {0, 0}, {kItemSize, kItemSize}, ScreenKit::kPanelLight);
  back->depth = 1;
  back->cornerRadius = 14;

  engine::GameObject* none = UIFactory::Object(root, "None");
  engine::UISprite* cross = UIFactory::Sprite(none, "Cross", "cross", {0, 0}, {46, 46}, ScreenKit::kGrey);
  cross->depth = 2;

  engine::GameObject* piece = UIFactory::Object(root, "Piece");
  engine::UISprite* picture =
      UIFactory::Sprite(piece, "Picture", "hat", {0, 10}, {76, 76}, engine::Color::white());
  picture->depth = 2;
  engine::Label* name = UIFactory::Text(piece, "Name", "", {0, -38}, 20);
  name->overflow = engine::UITextOverflow::ShrinkContent;
  name->size = {kItemSize - 8, 26};
  name->depth = 3;

  auto* button = back->gameObject().AddComponent<engine::Button>();
  // The button sits on the back plate; aiming its tween at the root takes the picture, name and
  // mark along.
  button->tweenTarget = root;
  button->onClick.Add([item] { item->ClickThis(); });

  item->choosing = &mark->gameObject();
  item->noneGroup = none;
  item->equipmentGroup = piece;
  item->sprWeapon = picture;
  item->lblEquipmentName = name;
  // A new item has id -1, so -1 here would light its mark. -2 does not match it and the mark
  // starts hidden.
  item->Refresh(-2);
  return item;
}

}  // namespace game
