#pragma once
#include <string>

#include "engine/core/Json.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CatalogueWeapon;

/// An energy blade from its catalogue content: a hilt with one lit blade field (or two, pointing
/// opposite ways, for the double blade), each a glowing particle blade with a lit core around a
/// solid force field, with wall sparks, a charge glow, a hum and its cuts' sounds.
engine::GameObject* BuildBlade(engine::Scene& scene, const CatalogueWeapon& entry, const engine::Json& values,
                               const std::string& file);

}  // namespace game
