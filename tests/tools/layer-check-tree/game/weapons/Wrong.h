#pragma once
// A fixture of tools/check-layers.cmake: wrong: weapons include the match
#include "game/match/GameController.h"
