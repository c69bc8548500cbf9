/*
 * Switches a fighter's whole look by label, using the arm sprite as the test for whether the skin
 * exists. That test comes before any change, so an unknown label leaves sprites, limb colours and
 * the current label untouched.
 */
#include "game/fighter/SpiderSkinCustomizePSB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteResolver.h"

namespace game {

bool SpiderSkinCustomizePSB::SetSkin(const std::string& label) {
  // The search runs only while the list is empty, so resolvers added to the body later are not
  // picked up.
  if (_skinsResolvers.empty())
    for (engine::SpriteResolver* r : GetComponentsInChildren<engine::SpriteResolver>(true))
      _skinsResolvers.emplace_back(r);
  auto* library = GetComponentInParent<engine::SpriteLibrary>(true);
  const engine::Sprite* arm =
      library ? library->GetSprite(kArmCategory, std::string(kArmCategory) + "_" + label) : nullptr;
  // A skin the library does not hold would log once per resolver; say it once instead.
  if (!arm) {
    engine::Log::Warn("No skin \"" + label + "\" in the sprite library of " + gameObject().name +
                      "; the fighter keeps its look");
    return false;
  }
  for (const auto& resolver : _skinsResolvers) {
    // A resolver destroyed since the search leaves an empty reference, which is skipped.
    if (!resolver) continue;
    const std::string category = resolver->GetCategory();
    resolver->SetCategoryAndLabel(category, category + "_" + label);
  }
  for (const auto& line : limbLines)
    if (line) line->startColor = line->endColor = arm->color;
  current_ = label;
  return true;
}

}  // namespace game
