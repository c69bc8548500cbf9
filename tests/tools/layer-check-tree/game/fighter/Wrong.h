#pragma once
// A fixture of tools/check-layers.cmake: wrong: the fighter includes screens
#include "game/screens/MenuUI.h"
