#include "game/scenes/RegisterAll.h"

namespace game {

void RegisterAll() {}

}  // namespace game
