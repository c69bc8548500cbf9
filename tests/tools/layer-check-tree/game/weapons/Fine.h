#pragma once
// A fixture of tools/check-layers.cmake: fine: weapons use fighters and common
#include "game/fighter/SpiderController.h"
