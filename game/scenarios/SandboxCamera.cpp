/*
 * Moves the camera object toward the fighter's position plus `offset` in LateUpdate; without a
 * target it stays where it was placed.
 */
#include "game/scenarios/SandboxCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/fighter/SpiderController.h"

namespace game {

void SandboxCamera::LateUpdate() {
  if (!target) return;
  const engine::Vector2 want = target->GetPosition() + offset;
  // Clamped to 1 so a long frame cannot overshoot: 4 per second over 0.5 s gives 2, which lands
  // exactly on the goal.
  const float k = engine::Mathf::Clamp01(follow * engine::Time::unscaledDeltaTime());
  transform().SetPosition(engine::Vector2::Lerp(transform().position(), want, k));
}

SandboxCamera* AddSandboxCamera(engine::Scene& scene, engine::Vector2 position, float distance,
                                SpiderController* target) {
  engine::GameObject* o = scene.CreateGameObject("Main Camera");
  o->tag = "MainCamera";
  o->transform().SetPosition(position);
  auto* cam = o->AddComponent<engine::Camera>();
  cam->distance = distance;
  cam->gradientBackground = true;
  auto* follow = o->AddComponent<SandboxCamera>();
  follow->target = target;
  return follow;
}

}  // namespace game
