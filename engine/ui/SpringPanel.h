#pragma once
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// Glides its object's local position to `target`, fast at first and slowing as it nears
/// (`strength`: higher is quicker), in real time. On a panel it shifts the clip offset back
/// by the same amount, so the panel's window stays put while its content moves (a scroll view
/// page turn). Switches itself off on arrival and raises `onFinished`. Until `target` is set
/// it rests (and switches itself off), so adding one moves nothing.
class SpringPanel : public Component {
 public:
  Vector2 target{NAN, NAN};
  float strength = 10.0f;
  /// Raised once each time it arrives.
  Event<> onFinished;

  void Update() override;

  /// Starts (adding it if needed) a spring of this strength toward `pos` on the object.
  static SpringPanel* Begin(GameObject* go, Vector2 pos, float strength);
};

}  // namespace engine
