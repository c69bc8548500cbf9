/*
 * Dresses the fighter by swapping pictures. A sprite library holds one entry per body-part
 * category and skin, and each body-part sprite gets a resolver that looks its picture up there by
 * category and label. Outfit pieces work differently: each one is built as an inactive object
 * beside its siblings, listed in a renderer for its slot. Skins, outfit pieces and web decals come
 * from the loaded catalogue; without one, only the base look is available.
 */
#include "game/templates/FighterSkinParts.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteLibraryAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderEquipmentRenderer.h"
#include "game/fighter/SpiderEquipmentRendererPiece.h"
#include "game/templates/FighterLook.h"
#include "game/templates/SkinMarkingShapes.h"

namespace game::FighterSkinParts {

using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {

// Sets only the name and four colours; the pupils, marking and decal keep the defaults of
// SpiderSkinData.
SpiderSkinData BaseSkin(const FighterLook& base) {
  SpiderSkinData skin;
  skin.skinName = kBaseLabel;
  skin.look.body = skin.look.legs = base.skin;
  skin.look.belly = base.belly;
  skin.look.eyes = base.eye;
  return skin;
}

engine::Json ColorJson(Color c) { return engine::Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace

// Labels join category and skin name, so the leg of a skin "Red" is found as "Leg_Red".
// MakeSkinnable builds its label the same way, and the two must stay in step. Head and hands share
// the body's colour, arms that of the legs.
void AddSkin(engine::SpriteLibraryAsset& library, const std::string& label, const SpiderSkinData& skin) {
  const SpiderSkinLook& look = skin.look;
  const struct {
    const char* category;
    const char* shape;
    Color color;
  } parts[] = {{"Body", "circle", look.body},   {"Belly", "circle", look.belly}, {"Head", "head", look.body},
               {"Eye", "circle", look.eyes},    {"Pupil", "circle", look.pupils}, {"Leg", "capsule", look.legs},
               {"Hand", "circle", look.body},   {"Arm", "capsule", look.legs}};
  for (const auto& p : parts)
    library.AddCategoryLabel(p.category, std::string(p.category) + "_" + label, Sprite::Of(p.shape, p.color));
  // No marking is a sprite with no shape: the marking's object draws nothing.
  library.AddCategoryLabel("Marking", "Marking_" + label,
                           Sprite{"", SkinMarkingShape(look.marking), look.markingColor});
}

std::shared_ptr<engine::SpriteLibraryAsset> BuildLibrary(const FighterLook& base) {
  auto library = std::make_shared<engine::SpriteLibraryAsset>();
  AddSkin(*library, kBaseLabel, BaseSkin(base));
  if (GameData::IsLoaded())
    for (const SpiderSkinData& skin : GameData::skinDatas()) AddSkin(*library, skin.skinName, skin);
  return library;
}

void MakeSkinnable(GameObject& spriteObject, const std::string& category) {
  // The library's pictures carry their own colour, so the renderer's is reset to white and doesn't
  // tint them.
  if (auto* sprite = spriteObject.GetComponent<engine::SpriteRenderer>()) sprite->color = Color::white();
  auto* resolver = spriteObject.AddComponent<engine::SpriteResolver>();
  resolver->SetCategoryAndLabel(category, category + "_" + kBaseLabel);
}

SpiderEquipmentRenderer* AddEquipmentRenderer(GameObject& part, EquipmentProperty::EquipmentType type,
                                              const Placement& placement) {
  engine::Scene& scene = part.scene();
  GameObject* holder = scene.CreateGameObject(EquipmentProperty::TypeName(type) + "Renderer", &part);
  holder->transform().SetLocalPosition(placement.local);
  holder->transform().SetLocalRotation(placement.rotation);
  auto* renderer = holder->AddComponent<SpiderEquipmentRenderer>();
  renderer->type = type;
  const std::vector<EquipmentProperty>* list = GameData::IsLoaded() ? GameData::GetEquipmentList(type) : nullptr;
  // The empty holder is still returned, so callers get a renderer for the slot even when there is
  // nothing to wear.
  if (!list) return renderer;
  for (const EquipmentProperty& piece : *list) {
    // An entry with id -1 or without a picture gets no object, so `pieces` can be shorter than the
    // catalogue list and its positions don't match the list's. Look pieces up by `id`.
    if (piece.id == -1 || piece.equipmentSprite.empty()) continue;
    GameObject* o = scene.CreateGameObject(piece.name, holder);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = Sprite::Of(piece.equipmentSprite, piece.color);
    sprite->size = placement.size;
    sprite->outlineWidth = placement.outline;
    sprite->sortingOrder = placement.sortingOrder;
    auto* p = o->AddComponent<SpiderEquipmentRendererPiece>();
    p->id = piece.id;
    renderer->pieces.emplace_back(p);
    o->SetActive(false);
  }
  return renderer;
}

GameObject* BuildWebDecal(engine::Scene& scene, const engine::Json& values) {
  GameObject* o = scene.CreateGameObject("WebDecal");
  FighterLook::AddWebDecalLook(o);
  auto* s = o->GetComponent<engine::SpriteRenderer>();
  engine::JsonReader r(values, "web decal");
  // Without a "shape" the decal keeps the star that AddWebDecalLook gave it.
  if (s && r.Has("shape")) s->sprite = Sprite::Of(r.String("shape"), r.ColorValue("color", Color::white()));
  return o;
}

void RegisterWebDecals(engine::TemplateRegistry& registry) {
  if (!GameData::IsLoaded()) return;
  // A skin may name a template of its own making; the decals made here are renewed with the
  // catalogue (its colours may have changed), the others left alone.
  static std::set<std::string> made;
  for (const SpiderSkinData& skin : GameData::skinDatas()) {
    // A name that is registered but not in `made` belongs to someone else and is skipped. A name
    // in `made` is registered again, so on a second call the decal takes the skin's current shape
    // and colour.
    if (skin.capcap.empty() || (registry.Has(skin.capcap) && !made.count(skin.capcap))) continue;
    registry.Register(skin.capcap, BuildWebDecal,
                      {{"shape", skin.look.decal}, {"color", ColorJson(skin.look.decalColor)}});
    made.insert(skin.capcap);
  }
}

}  // namespace game::FighterSkinParts
