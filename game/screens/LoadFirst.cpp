#include "game/screens/LoadFirst.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/data/GameData.h"

namespace game {

void LoadFirst::LoadOnceTime() {
  // The app checks all content before the first scene; its verdict stands.
  if (!engine::Content::LoadError().empty()) {
    error = engine::Content::LoadError();
    return;
  }
  try {
    if (GameData::IsLoaded())
      GameData::RunProfileSteps();
    else
      GameData::LoadData();
  } catch (const engine::ContentError& e) {
    error = e.what();
    engine::Log::Error(std::string("the game's content did not load: ") + e.what());
  }
}

}  // namespace game
