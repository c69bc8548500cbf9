/*
 * Ties a trail object to a fighter: Attach finds or creates it, and LateUpdate moves it with the
 * fighter until SpedUp turns false, then stops the effect and schedules the object's destruction.
 */
#include "game/arena/SpeedUpTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighter/SpiderController.h"

namespace game {

namespace {
// Long enough for the last streaks to fade.
constexpr float kTrailFadeSeconds = 0.6f;
}  // namespace

SpeedUpTrail* SpeedUpTrail::Attach(engine::Scene& scene, const std::string& templateName,
                                   SpiderController* fighter) {
  if (!fighter || templateName.empty() || !scene.templates().Has(templateName)) return nullptr;
  // A fading trail doesn't count as existing, so a fighter sped up again within the 0.6-second
  // fade gets a new one.
  for (SpeedUpTrail* t : scene.FindObjectsOfType<SpeedUpTrail>())
    if (t->spider.get() == fighter && !t->fading_) return t;
  engine::GameObject* o = scene.Instantiate(templateName, fighter->GetPosition(), 0.0f);
  SpeedUpTrail* t = o ? o->GetComponent<SpeedUpTrail>() : nullptr;
  if (t) t->spider = fighter;
  return t;
}

bool SpeedUpTrail::SpedUp() const {
  return spider && !spider->IsDead() && spider->movementForceMultipliByTakeItem > 1.0f;
}

void SpeedUpTrail::LateUpdate() {
  if (fading_) return;
  if (!SpedUp()) {
    // Never reset, so the destruction is scheduled once.
    fading_ = true;
    if (trail) trail->Stop();
    scene().Destroy(&gameObject(), kTrailFadeSeconds);
    return;
  }
  transform().SetPosition(spider->GetPosition());
}

}  // namespace game
