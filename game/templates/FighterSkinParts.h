#pragma once
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "game/data/EquipmentProperty.h"

namespace engine {
class GameObject;
class Scene;
class SpriteLibraryAsset;
class TemplateRegistry;
}  // namespace engine

namespace game {

class SpiderEquipmentRenderer;
struct FighterLook;
struct SpiderSkinData;

/// The skins and outfits of the fighter template: the sprite library every body part resolves
/// its sprite from, the outfit pictures worn on the body and the web decal of each skin.
namespace FighterSkinParts {

/// Label of the template's own look (content/fighter.json "look"), worn until a skin is set.
inline constexpr const char* kBaseLabel = "Base";

/// The library: for every catalogue skin and for the template's look, one sprite per body-part
/// category ("Body", "Belly", "Marking", "Head", "Eye", "Pupil", "Leg", "Hand", "Arm"), labelled
/// category + "_" + skin name.
std::shared_ptr<engine::SpriteLibraryAsset> BuildLibrary(const FighterLook& base);
/// Adds the library entries of one skin.
void AddSkin(engine::SpriteLibraryAsset& library, const std::string& label, const SpiderSkinData& skin);

/// Makes the sprite on `spriteObject` a body part of `category`: a resolver picks its sprite
/// from the fighter's library (the template's look until a skin is put on).
void MakeSkinnable(engine::GameObject& spriteObject, const std::string& category);

/// Where and how big a slot's pictures are drawn on a body part (in that part's frame).
struct Placement {
  engine::Vector2 local;
  /// Rotation of the upright picture in the part's frame, degrees.
  float rotation = 0.0f;
  engine::Vector2 size{1, 1};
  int sortingOrder = 0;
  float outline = 1.8f;
};
/// Adds under `part` a renderer of the slot's outfit pieces: one hidden picture per catalogue
/// piece of that type (none when no catalogue is loaded).
SpiderEquipmentRenderer* AddEquipmentRenderer(engine::GameObject& part, EquipmentProperty::EquipmentType type,
                                              const Placement& placement);

/// Registers the web decal template each catalogue skin names ("capcap") in `registry`, drawn
/// in the skin's decal shape and colour; templates already there are left alone.
void RegisterWebDecals(engine::TemplateRegistry& registry);
/// Builds a web decal from {"shape", "color"}.
engine::GameObject* BuildWebDecal(engine::Scene& scene, const engine::Json& values);

}  // namespace FighterSkinParts
}  // namespace game
