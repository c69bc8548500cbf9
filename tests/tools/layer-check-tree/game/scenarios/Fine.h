#pragma once
// A fixture of tools/check-layers.cmake: fine: scenarios build on scenes
#include "game/scenes/GameplayScene.h"
