#pragma once
// A fixture of tools/check-layers.cmake: wrong: a scenario registered inside a subsystem
inline void RegisterRangeScenario() { engine::Registry::RegisterScenario("range", nullptr); }
