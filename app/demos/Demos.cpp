/*
 * Puts the physics demo, the UI scenes and the toolkit showcase behind one registration call.
 */
#include "app/demos/Demos.h"

#include "app/demos/PhysicsDemo.h"
#include "app/demos/ToolkitShowcase.h"
#include "engine/ui/UIGallery.h"

namespace demos {

void RegisterDemos() {
  RegisterPhysicsDemo();
  engine::RegisterUiScenes();
  RegisterToolkitShowcase();
}

}  // namespace demos
