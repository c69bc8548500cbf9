/*
 * Moves a scroll view between two positions by setting the target of a spring on its object, and
 * writes a log line when the spring finishes.
 */
#include "game/screens/PageNavigation.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SpringPanel.h"

namespace game {

void PageNavigation::Start() {
  if (!sv) return;
  sp = sv->GetComponent<engine::SpringPanel>();
  if (!sp) {
    sp = sv->AddComponent<engine::SpringPanel>();
    // A spring added here stays off, so the view does not move before an arrow is pressed.
    sp->SetEnabled(false);
  }
  arrived_ = sp->onFinished.Subscribe([this] { OnStoppedMoving(); });
}

void PageNavigation::GlideTo(float x) {
  // An arrow may be pressed before `Start` has run; without `sv` there is still no spring, and the
  // press is ignored.
  if (!sp) Start();
  if (!sp) return;
  sp->target = {x, 0.0f};
  sp->SetEnabled(true);
}

void PageNavigation::LeftArrow() { GlideTo(kPageOffset); }
void PageNavigation::RightArrow() { GlideTo(-kPageOffset); }

int PageNavigation::CurrentPage() const {
  if (!sp || std::isnan(sp->target.x)) return 1;
  return std::abs(static_cast<int>(sp->target.x) / static_cast<int>(kPageOffset)) + 1;
}

void PageNavigation::OnStoppedMoving() { engine::Log::Info("page " + std::to_string(CurrentPage())); }

}  // namespace game
