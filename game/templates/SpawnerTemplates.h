#pragma once

namespace engine {
class TemplateRegistry;
}

namespace game {

/// Registers the map spawners "Spawner/Enemy", "Spawner/Weapon", "Spawner/Item" and
/// "Spawner/WeaponStand" (a map template builds them with its spawn points as their children,
/// handing over the map file's spawner values) and the pre-spawn effects
/// "Spawner/PreSpawnFX/Enemy", ".../Weapon", ".../Item", and the items the item spawner makes
/// (see ItemTemplates.h). Call before any map is built.
void RegisterSpawnerTemplates(engine::TemplateRegistry& registry);
/// The same in TemplateRegistry::Global().
void RegisterSpawnerTemplates();

}  // namespace game
