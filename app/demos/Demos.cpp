#include "app/demos/Demos.h"

namespace demos {

void RegisterDemos() {}

}  // namespace demos
