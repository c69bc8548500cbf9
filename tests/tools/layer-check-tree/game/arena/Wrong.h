#pragma once
// A fixture of tools/check-layers.cmake: wrong: a subsystem includes templates
#include "game/templates/MapTemplate.h"
