#pragma once

namespace demos {

/// Registers the engine demos (physics demo, toolkit showcase) as scenes and scenarios.
void RegisterDemos();

}  // namespace demos
