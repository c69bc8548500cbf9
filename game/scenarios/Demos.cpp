/*
 * Gathers the three demo registrations, so that a program needs just one call.
 */
#include "game/scenarios/Demos.h"

#include "game/scenarios/PhysicsDemo.h"
#include "game/scenarios/ToolkitShowcase.h"
#include "game/scenarios/UIGallery.h"

namespace demos {

void RegisterDemos() {
  RegisterPhysicsDemo();
  engine::RegisterUiScenes();
  RegisterToolkitShowcase();
}

}  // namespace demos
