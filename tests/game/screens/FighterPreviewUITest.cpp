// The shop's picture of the player's fighter: the skin's colours and the worn outfit, redrawn
// when a piece is put on.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/screens/FighterPreviewUI.h"
#include "game/templates/FighterTemplate.h"

namespace game {
namespace {

using EquipmentType = EquipmentProperty::EquipmentType;

TEST(FighterPreview, WearsTheSkinsColoursAndFollowsTheOutfitPutOn) {
  // An in-memory store gives an empty profile, so what an earlier run or test saved cannot dress
  // the fighter. It is set before the game data and the preview are built.
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  UserData::ClearEvents();
  GameData::LoadData();
  RegisterFighterTemplates();  // the outfit pictures come with the fighter's look
  engine::Scene scene{"Preview"};
  engine::GameObject* ui = &engine::UIFactory::Root(scene)->gameObject();
  FighterPreviewUI* preview = FighterPreviewUI::Build(ui, {0, 0}, 6.0f, 1);
  const SpiderSkinData& skin = *GameData::GetSkinData(1);

  // Goes through the drawn parts by category and names the part in any failure. Body and Head
  // share one colour, FrontArm has its own, and parts of other categories pass unchecked.
  for (const auto& part : preview->parts) {
    SCOPED_TRACE(part.category);
    if (part.category == "Legs") { EXPECT_EQ(part.sprite->color, skin.look.legs); }
    if (part.category == "Body" || part.category == "Head") { EXPECT_EQ(part.sprite->color, skin.look.body); }
    if (part.category == "FrontArm") { EXPECT_EQ(part.sprite->color, skin.tayPhaiMaterial); }
    if (part.category == "Marking") { EXPECT_EQ(part.sprite->spriteName, SpiderSkinLook::MarkingShape(skin.look.marking)); }
  }
  // Lists the sprites of one kind of equipment, with an empty name for a hidden one. The length is
  // the number of sprites that kind uses: one for the hat, two for the gloves.
  auto shown = [&](EquipmentType type) {
    std::vector<std::string> names;
    for (const auto& s : preview->outfit[static_cast<size_t>(type)])
      names.push_back(s->gameObject().activeSelf() ? s->spriteName : "");
    return names;
  };
  EXPECT_EQ(shown(EquipmentType::Hat), std::vector<std::string>{""}) << "a fresh profile wears nothing";

  // The hat is unlocked before it is put on. Nothing is called on the preview from here on, so the
  // new picture has to come from the change in UserData alone.
  UserData::UnlockEquipment(EquipmentType::Hat, 3);
  UserData::SetEquippingHatID(3);
  UserData::SetEquippingGlovesID(100);  // VIP pieces are everyone's
  const EquipmentProperty* helmet = GameData::GetEquipmentProperty(EquipmentType::Hat, 3);
  EXPECT_EQ(shown(EquipmentType::Hat), std::vector<std::string>{helmet->equipmentSprite});
  // Index 0 is the hat's place in the outfit, so this line relies on Hat having the value 0 in
  // EquipmentType.
  EXPECT_EQ(preview->outfit[0][0]->color, helmet->color);
  const std::string vip = GameData::GetEquipmentProperty(EquipmentType::Gloves, 100)->equipmentSprite;
  EXPECT_EQ(shown(EquipmentType::Gloves), (std::vector<std::string>{vip, vip}));
  // The ID -1 takes the hat off again, and its sprite must be hidden.
  UserData::SetEquippingHatID(-1);
  EXPECT_EQ(shown(EquipmentType::Hat), std::vector<std::string>{""});
  UserData::ClearEvents();
}

}  // namespace
}  // namespace game
