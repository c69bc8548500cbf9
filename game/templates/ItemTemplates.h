#pragma once

namespace engine {
class TemplateRegistry;
}

namespace game {

/// Registers the in-match item "Item/InGameItem" (value "type": the item kind, 0..4) with its
/// pictures, sound and pop, the plain marker "Item/SpawnItem" and the speed item's streak
/// "Item/SpeedUpTrail"; also adds the item pictures
/// ("item_heal", "item_freeze", "item_ammo", "item_immortal", "item_speed") to the shape library.
void RegisterItemTemplates(engine::TemplateRegistry& registry);

}  // namespace game
