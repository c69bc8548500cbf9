/*
 * Puts one weapon card in the pre-game list and turns a click on it into a choice. The card's look
 * is left to UIChanDeWeapon, with an invisible hit area laid over it to catch clicks. The choice
 * goes to the pre-game screen, which calls Refresh back on its items to move the light.
 */
#include "game/screens/ChooseWeaponItemUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/App.h"
#include "game/screens/AutoSetDragScrollView.h"
#include "game/screens/ChooseWeaponPregameUI.h"
#include "game/screens/UIChanDeWeapon.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {

// Keeps a pointer, not a copy, so the weapon must outlive this item.
void ChooseWeaponItemUI::Set(const CatalogueWeapon& weapon) {
  linkWeapon = &weapon;
  if (chanDe) chanDe->Set(weapon);
}

int ChooseWeaponItemUI::weaponId() const { return linkWeapon ? linkWeapon->identifier.weaponId : -1; }

void ChooseWeaponItemUI::Refresh(int weaponID) {
  // weaponId() is -1 without a weapon, so the null test keeps an empty item dark when `weaponID`
  // is -1.
  if (chanDe) chanDe->ActiveLight(linkWeapon && weaponId() == weaponID);
}

void ChooseWeaponItemUI::ClickThis() {
  ChooseWeaponPregameUI* choice = ChooseWeaponPregameUI::gInstance();
  if (!choice || !linkWeapon) return;
  // The lock is asked with the screen's object, not this card's, so the cards share it.
  if (!App::CanClick(&choice->gameObject())) return;
  choice->ChooseWeapon(weaponId());
}

ChooseWeaponItemUI* ChooseWeaponItemUI::Build(engine::GameObject* parent, const CatalogueWeapon& weapon) {
  engine::GameObject* root =
      engine::UIFactory::Object(parent, "Weapon " + std::to_string(weapon.identifier.weaponId));
  auto* item = root->AddComponent<ChooseWeaponItemUI>();
  AutoSetDragScrollView::Attach(root);
  item->chanDe = UIChanDeWeapon::Build(root);
  // The hit area over the whole card.
  engine::UISprite* hit = engine::UIFactory::Sprite(root, "Hit", "square", {0, 0},
                                                    {UIChanDeWeapon::kCardWidth, UIChanDeWeapon::kCardHeight},
                                                    engine::Color(1, 1, 1, 0));
  hit->outlineWidth = 0;
  hit->depth = 8;
  auto* button = hit->gameObject().AddComponent<engine::Button>();
  button->tweenTarget = root;
  button->onClick.Add([item] { item->ClickThis(); });
  // Must follow the creation of `chanDe`; Set skips a missing card and it would stay unfilled.
  item->Set(weapon);
  return item;
}

}  // namespace game
