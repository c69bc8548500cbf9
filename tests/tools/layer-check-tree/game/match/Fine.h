#pragma once
// A fixture of tools/check-layers.cmake: fine: the match drives screens
#include "game/screens/MenuUI.h"
