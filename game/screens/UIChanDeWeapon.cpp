/*
 * Builds a weapon card once and refills it from catalogue entries. Build creates the light, three
 * coloured frames, the picture and the name; Set rewrites the text, the picture and all three
 * frame switches, so one card can be reused for another weapon. Depths stack the parts from the
 * light at 0 up to the name at 5.
 */
#include "game/screens/UIChanDeWeapon.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/ScreenKit.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {

void UIChanDeWeapon::Set(const CatalogueWeapon& weapon) {
  // Keeps the address, not a copy, so the weapon must outlive the card's use of it.
  linkWeapon = &weapon;
  const WeaponIdentifier& id = weapon.identifier;
  if (lblWeaponName) lblWeaponName->text = id.weaponName;
  if (sprWeaponImage) {
    sprWeaponImage->spriteName = ScreenKit::WeaponShape(weapon);
    // Catalogue placements are in picture units (one = kPictureUnit reference units), applied
    // in whole reference units.
    auto whole = [](float v) { return static_cast<float>(static_cast<int>(v * kPictureUnit)); };
    // The cast cuts toward zero: an offset of 0.33 is 52.8 and becomes 52, and -0.33 becomes -52.
    // The fixed 20 matches Build and keeps the picture above the name.
    sprWeaponImage->transform().SetLocalPosition(
        {whole(id.displayOffset.x), 20.0f + whole(id.displayOffset.y)});
    sprWeaponImage->size = {whole(id.displaySize.x), whole(id.displaySize.y)};
  }
  // At most one frame is on; a colour outside these three shows none.
  if (groupBlue) groupBlue->SetActive(id.colorMain == WeaponColorMain::Blue);
  if (groupGreen) groupGreen->SetActive(id.colorMain == WeaponColorMain::Green);
  if (groupOrange) groupOrange->SetActive(id.colorMain == WeaponColorMain::Orange);
}

void UIChanDeWeapon::ActiveLight(bool enable) {
  for (auto& l : lights)
    if (l) l->SetActive(enable);
}

UIChanDeWeapon* UIChanDeWeapon::Build(engine::GameObject* parent) {
  using engine::UIFactory;
  engine::Vector2 size{kCardWidth, kCardHeight};
  // 26 units larger than the card each way, so a 13-unit rim shows around the frame.
  engine::UISprite* light =
      UIFactory::Box(parent, "Light", {0, 0}, size + engine::Vector2{26, 26}, ScreenKit::kGold);
  light->borderColor = engine::Color(1.0f, 0.95f, 0.6f, 1.0f);
  light->depth = 0;
  auto frame = [&](const char* name, engine::Color c) {
    engine::UISprite* box = UIFactory::Box(parent, name, {0, 0}, size, c);
    box->depth = 1;
    // A child of its frame, so it is switched with it. It spans -123 to -67, inside the card's
    // lower edge at -130.
    engine::UISprite* shade =
        UIFactory::Sprite(&box->gameObject(), "Shade", "roundedBox", {0, -95}, {kCardWidth - 22, 56},
                          engine::Color(0.0f, 0.0f, 0.0f, 0.28f));
    shade->outlineWidth = 0;
    shade->depth = 2;
    return &box->gameObject();
  };
  auto* card = parent->AddComponent<UIChanDeWeapon>();
  card->groupBlue = frame("Blue", ScreenKit::kBlue);
  card->groupGreen = frame("Green", ScreenKit::kGreen);
  card->groupOrange = frame("Orange", ScreenKit::kOrange);
  engine::UISprite* picture =
      UIFactory::Sprite(parent, "Picture", "rifle", {0, 20}, {160, 110}, engine::Color::white());
  picture->depth = 4;
  engine::Label* name = UIFactory::Text(parent, "Name", "", {0, -95}, 28);
  // A long name shrinks to fit the 180 x 50 area.
  name->overflow = engine::UITextOverflow::ShrinkContent;
  name->size = {kCardWidth - 30, 50};
  name->depth = 5;
  card->sprWeaponImage = picture;
  card->lblWeaponName = name;
  card->lights.emplace_back(&light->gameObject());
  card->ActiveLight(false);
  return card;
}

}  // namespace game
