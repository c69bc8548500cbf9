#pragma once
// A fixture of tools/check-layers.cmake: wrong: the engine includes the game
#include "game/common/Currency.h"
