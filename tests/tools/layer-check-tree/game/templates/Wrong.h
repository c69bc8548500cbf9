#pragma once
// A fixture of tools/check-layers.cmake: wrong: templates include scenes
#include "game/scenes/GameplayScene.h"
