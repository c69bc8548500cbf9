/*
 * Draws the player's fighter from flat UI sprites: fixed tables give the place and size of the
 * pieces, while the skin and the worn outfit give them shape and colour. Build creates the sprites
 * once, from back to front, and stores them in the component's lists. Refresh then recolours,
 * reshapes, shows or hides those same sprites, so a change of outfit needs no rebuilding. It runs
 * at the end of Build, on enabling, and on the equip event that Listen subscribes to.
 */
#include "game/screens/FighterPreviewUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/screens/ScreenKit.h"

namespace game {

using engine::Color;
using engine::Vector2;
using EquipmentType = EquipmentProperty::EquipmentType;

namespace {

// Where the fighter's parts sit as it stands (world units, the body's centre at 0, facing +x),
// as the fighter template places them.
struct PartPlace {
  const char* category;
  const char* shape;
  Vector2 at;
  Vector2 size;
};
constexpr Vector2 kHead{1.5f, 6.4f};
constexpr Vector2 kLimbBox{34.0f, 34.0f};  // the box of the portrait limb shapes
// The order of entries is the drawing order, since Build gives each one the next depth.
const PartPlace kParts[] = {
    {"Legs", "Skin/Portrait/Legs", {0, 0}, kLimbBox},
    {"BackArm", "Skin/Portrait/BackArm", {0, 0}, kLimbBox},
    {"Body", "circle", {-1.5f, 0.6f}, {11.5f, 10.0f}},
    {"Marking", "", {-1.5f, 0.6f}, {10.0f, 8.75f}},
    {"Belly", "circle", {-1.3f, -0.4f}, {6.5f, 5.5f}},
};
const PartPlace kHeadParts[] = {
    {"Head", "head", kHead, {6.8f, 6.8f}},
    {"Eye", "circle", kHead + Vector2{0.17f, 0.68f}, {2.1f, 2.1f}},
    {"Eye", "circle", kHead + Vector2{2.1f, 0.85f}, {1.7f, 1.7f}},
    {"Pupil", "circle", kHead + Vector2{0.63f, 0.75f}, {0.95f, 0.95f}},
    {"Pupil", "circle", kHead + Vector2{2.47f, 0.92f}, {0.77f, 0.77f}},
};
const PartPlace kFrontParts[] = {
    {"FrontArm", "Skin/Portrait/FrontArm", {0, 0}, kLimbBox},
    {"Hand", "circle", {7.4f, -5.4f}, {2.8f, 2.8f}},
    {"Hand", "circle", {-7.4f, -5.4f}, {2.8f, 2.8f}},
};
const Vector2 kFeet[] = {{15.2f, -7.2f}, {10.6f, -7.2f}, {-15.2f, -7.2f}, {-10.6f, -7.2f}};

struct SkinColours {
  std::string shape;
  Color color;
};

// The shape passed in comes back unchanged except for Marking, whose shape belongs to the skin; an
// empty one makes Refresh hide the sprite. A category that matches none of the tests takes the
// body colour.
SkinColours Colours(const SpiderSkinData& skin, const std::string& category, const std::string& shape) {
  const SpiderSkinLook& look = skin.look;
  if (category == "Legs" || category == "BackArm") return {shape, look.legs};
  if (category == "FrontArm") return {shape, skin.tayPhaiMaterial};
  if (category == "Belly") return {shape, look.belly};
  if (category == "Eye") return {shape, look.eyes};
  if (category == "Pupil") return {shape, look.pupils};
  if (category == "Marking") return {SpiderSkinLook::MarkingShape(look.marking), look.markingColor};
  return {shape, look.body};  // Body, Head, Hand
}

}  // namespace

// Skin and outfit are handled separately: if skinID has no data the body keeps its last look, but
// the outfit still follows the profile.
void FighterPreviewUI::Refresh() {
  const SpiderSkinData* skin = GameData::GetSkinData(skinID);
  if (skin) {
    for (const Part& part : parts) {
      if (!part.sprite) continue;
      const SkinColours c = Colours(*skin, part.category, part.sprite->spriteName);
      part.sprite->spriteName = c.shape;
      part.sprite->color = c.color;
      // Set both ways, so a marking hidden for one skin comes back with the next skin that has
      // one.
      part.sprite->gameObject().SetActive(!c.shape.empty());
    }
    if (lblSkinName) lblSkinName->text = skin->skinName;
  }
  for (int slot = 0; slot < 4; ++slot) {
    // The slot number serves as EquipmentType value and as index into outfit, so the four slots
    // must keep the values 0 to 3.
    const auto type = static_cast<EquipmentType>(slot);
    const int id = UserData::EquippingEquipmentID(type);
    // An id of -1 means nothing is worn; piece stays null and the slot's sprites are hidden.
    const EquipmentProperty* piece = id == -1 ? nullptr : GameData::GetEquipmentProperty(type, id);
    for (const auto& sprite : outfit[static_cast<size_t>(slot)]) {
      if (!sprite) continue;
      sprite->gameObject().SetActive(piece != nullptr);
      if (!piece) continue;
      sprite->spriteName = ScreenKit::OutfitShape(piece->equipmentSprite, slot);
      sprite->color = piece->color;
    }
  }
}

void FighterPreviewUI::Listen() {
  equipSub_ = UserData::onEquipEquipment.Subscribe([this](EquipmentType, int) { Refresh(); });
}

FighterPreviewUI* FighterPreviewUI::Build(engine::GameObject* parent, Vector2 center, float unit, int depth) {
  using engine::UIFactory;
  engine::GameObject* root = UIFactory::Object(parent, "FighterPreview", center);
  auto* preview = root->AddComponent<FighterPreviewUI>();
  int d = depth;
  auto sprite = [&](const std::string& name, const std::string& shape, Vector2 at, Vector2 size) {
    // Fighter units become screen units here: at 6.8 per unit the hat's 7.8 by 5.8 becomes about
    // 53 by 39. The circle fills in for an empty shape until Refresh sets the real one.
    engine::UISprite* s = UIFactory::Sprite(root, name, shape.empty() ? "circle" : shape, at * unit, size * unit,
                                            Color::white());
    s->outlineWidth = 2.5f;
    s->depth = d;
    return s;
  };
  // Moves d on after each part; the outfit sprites do not, hence the separate ++d after shoes,
  // coat and hat. Starting at depth 3, the first five parts take 3 to 7, the shoes share 8, the
  // coat has 9, the head parts 10 to 14, the hat 15, the front arm and hands 16 to 18, and the
  // gloves share 19.
  auto parts = [&](const PartPlace* list, size_t count) {
    for (size_t i = 0; i < count; ++i, ++d)
      preview->parts.push_back({sprite(list[i].category, list[i].shape, list[i].at, list[i].size), list[i].category});
  };
  auto& hats = preview->outfit[static_cast<size_t>(EquipmentType::Hat)];
  auto& coats = preview->outfit[static_cast<size_t>(EquipmentType::Coat)];
  auto& gloves = preview->outfit[static_cast<size_t>(EquipmentType::Gloves)];
  auto& shoes = preview->outfit[static_cast<size_t>(EquipmentType::Shoes)];
  parts(kParts, std::size(kParts));
  for (Vector2 foot : kFeet) shoes.emplace_back(sprite("Shoe", "", foot + Vector2{0, 0.4f}, {4.4f, 4.4f}));
  ++d;
  coats.emplace_back(sprite("Coat", "", {-0.25f, -1.0f}, {10.0f, 7.75f}));
  ++d;
  parts(kHeadParts, std::size(kHeadParts));
  hats.emplace_back(sprite("Hat", "", kHead + Vector2{0.34f, 4.42f}, {7.8f, 5.8f}));
  ++d;
  parts(kFrontParts, std::size(kFrontParts));
  for (Vector2 hand : {Vector2{7.4f, -5.4f}, Vector2{-7.4f, -5.4f}})
    gloves.emplace_back(sprite("Glove", "", hand, {3.8f, 3.8f}));
  preview->Listen();
  preview->Refresh();
  return preview;
}

FighterPreviewUI* FighterPreviewUI::BuildCard(engine::GameObject* parent) {
  using engine::UIFactory;
  engine::GameObject* card = UIFactory::Object(parent, "Preview");
  engine::UISprite* back = UIFactory::Box(card, "Back", {0, 95}, {250, 400}, ScreenKit::kPanelLight);
  back->borderColor = ScreenKit::kGold;
  back->depth = 1;
  // Depth 3 puts the picture over the back panel at 1. The hat's top edge comes to about y 193
  // (100 + 73.6 + 19.7), clear of the name at 255.
  FighterPreviewUI* preview = Build(card, {0, 100}, 6.8f, 3);
  preview->lblSkinName = UIFactory::Text(card, "SkinName", "", {0, 255}, 32, ScreenKit::kGold);
  preview->lblSkinName->depth = 4;
  return preview;
}

}  // namespace game
