#include "game/scenes/GameContent.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/arena/MapDefinition.h"
#include "game/arena/MapStyle.h"
#include "game/data/GameData.h"
#include "game/scenes/MatchValues.h"
#include "game/scenes/VideoValues.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/MapTemplate.h"
#include "game/templates/WeaponTemplate.h"

namespace game {
namespace {

// Checked before they are registered, so that a broken map is one message, not a log line too.
void RegisterArenas() {
  MapSet maps = MapTemplate::LoadAll();
  if (!maps.errors.empty()) throw engine::ContentError(maps.errors.front());
  MapTemplate::RegisterAll(engine::TemplateRegistry::Global());
  for (const MapStyleAsset& style : GameData::mapStyles()) MapStyle::FromJson(style.json, style.file);
}

// Builders read their values when they build, so each is built once and thrown away. The
// builder is called directly: Instantiate would log a failure and carry on.
void BuildOnce(engine::Scene& scratch, const std::string& name) {
  const engine::TemplateRegistry::Entry* entry = engine::TemplateRegistry::Global().Find(name);
  if (!entry) return;
  engine::Scene::BuildScope build(scratch);
  entry->builder(scratch, entry->values);
}

// The builders' clips are checked by name; the sounds themselves are made on a worker
// meanwhile (or when first played), not here.
void BuildEachOnce() {
  engine::AudioLibrary::NamesOnlyScope clipsByName;
  engine::Scene scratch;
  BuildOnce(scratch, kFighterTemplate);
  for (const CatalogueWeapon* weapon : GameData::weaponPool())
    BuildOnce(scratch, WeaponTemplateName(weapon->identifier.weaponId));
}

}  // namespace

void GameContent::Load() {
  engine::PhysicsSettings::Load();
  GameData::LoadContent(engine::Content::Root());
  RegisterArenas();
  MatchValues::Load();
  VideoValues::Load();
  RegisterWeaponTemplates();
  RegisterFighterTemplates();
  BuildEachOnce();
}

bool GameContent::TryLoad(std::string& error) {
  try {
    Load();
    engine::Content::SetLoadError("");
    return true;
  } catch (const engine::ContentError& e) {
    error = e.what();
  } catch (const std::exception& e) {
    // A builder that fails in a way the readers did not foresee still names itself.
    error = std::string("content check: ") + e.what();
  }
  engine::Content::SetLoadError(error);
  return false;
}

}  // namespace game
