/*
 * Eases an object toward a target position each frame, countering the movement in the panel's clip
 * offset. Begin sets the target and switches the component on; Update switches it off again on
 * arrival and notifies its own listeners, then those of a ScrollView on the same object.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIPanel.h"

namespace engine {

void SpringPanel::Update() {
  if (std::isnan(target.x) || std::isnan(target.y)) {
    SetEnabled(false);
    return;
  }
  const float dt = std::min(Time::unscaledDeltaTime(), 1.0f);
  const Vector2 before = transform().localPosition();
  // Frame-rate independent: the same fraction of the way per second whatever the frame length.
  Vector2 after = Vector2::Lerp(before, target, 1.0f - std::exp(-strength * dt));
  // The easing approaches the target without reaching it, so the last stretch is snapped.
  const bool arrived = (after - target).sqrMagnitude() < 0.01f;  // within 0.1 units
  if (arrived) after = target;
  if (auto* p = GetComponent<UIPanel>()) p->clipOffset -= after - before;
  transform().SetLocalPosition(after);
  if (!arrived) return;
  // Switched off before the events, so a listener that calls Begin again keeps its new spring
  // running.
  SetEnabled(false);
  onFinished.Invoke();
  if (auto* sv = GetComponent<ScrollView>()) sv->onStoppedMoving.Invoke();
}

SpringPanel* SpringPanel::Begin(GameObject* go, Vector2 pos, float strength) {
  auto* sp = go->GetComponent<SpringPanel>();
  if (!sp) sp = go->AddComponent<SpringPanel>();
  sp->target = pos;
  sp->strength = strength;
  sp->SetEnabled(true);
  return sp;
}

}  // namespace engine
