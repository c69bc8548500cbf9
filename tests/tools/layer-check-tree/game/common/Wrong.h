#pragma once
// A fixture of tools/check-layers.cmake: wrong: common includes a subsystem
#include "game/data/UserData.h"
