#pragma once
// A fixture of tools/check-layers.cmake: wrong: scenes include scenarios
#include "game/scenarios/MatchDriver.h"
