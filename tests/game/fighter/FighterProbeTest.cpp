/*
 * Traces one fighter over ten simulated seconds for a person to read, printing its state and
 * drawing pictures instead of judging the motion. FIGHTER_PROBE switches it on and its value picks
 * the ground and the scripted input. FIGHTER_SHOTS names the folder for the pictures, and
 * FIGHTER_LEGS adds leg angles.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "game/fighter/HingeSpringToTarget.h"
#include "engine/render/Screenshot.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;

namespace {
void Shot(engine::Scene& scene, engine::Vector2 at, float distance, const std::string& name) {
  const char* dir = std::getenv("FIGHTER_SHOTS");
  if (!dir) return;
  engine::Camera* cam = engine::Camera::main(scene);
  // A scene without a main camera is given one here, since the position and distance below need
  // it.
  if (!cam) {
    auto* o = scene.CreateGameObject("Camera");
    cam = o->AddComponent<engine::Camera>();
  }
  cam->distance = distance;
  cam->transform().SetPosition(at);
  engine::Screenshot::RenderSceneToPng(scene, 640, 360, std::string(dir) + "/" + name + ".png");
}
}  // namespace

TEST_F(FighterTest, Probe) {
  if (!std::getenv("FIGHTER_PROBE")) GTEST_SKIP();
  // Read only after the check above, because building a string from a null pointer is undefined.
  std::string mode = std::getenv("FIGHTER_PROBE");
  if (mode == "play") FighterSandbox::BuildPlayground(scene);
  else FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn();
  // 600 frames of 1/60 s. Input is given before the frame is run, so a press at i == 60 already
  // acts in that frame.
  for (int i = 0; i < 600; ++i) {
    if (mode == "walk" && i == 60) s->OnMove({1, 0});
    if (mode == "walk" && i == 360) s->OnMove({0, 0});
    if (mode == "jump" && i == 60) s->OnJump(true);
    if (mode == "jump" && i == 62) s->OnJump(false);
    if (mode == "web" && i == 60) s->OnJump(true);
    if (mode == "web" && i == 62) s->OnJump(false);
    // The second press comes a third of a second after the first and is held for 120 frames, two
    // seconds, with the stick pushed up and forward.
    if (mode == "web" && i == 80) s->OnJump(true);
    if (mode == "web" && i == 80) s->OnMove({0.5f, 1});
    if (mode == "web" && i == 200) s->OnJump(false);
    if (mode == "web" && i == 200) s->OnMove({0, 0});
    Frames(1);
    if (i % 30 == 0) {
      auto* rb = s->bodyRigidbody.get();
      std::printf("t=%.2f pos=(%.2f,%.2f) rot=%.1f v=(%.1f,%.1f) grounded=%d off=%.1f h=%.2f\n", i / 60.0f,
                  rb->position().x, rb->position().y, rb->rotation(), rb->velocity().x, rb->velocity().y,
                  s->bodyStabilizer->grounded, s->bodyStabilizer->currentRotationOffset,
                  s->bodyStabilizer->heightFromGround());
    }
    // Prints the actual joint angle beside the wanted one, once a second, so that a lagging leg
    // can be seen.
    if (i % 60 == 0 && std::getenv("FIGHTER_LEGS")) {
      for (const char* n : {"Leg0Thigh", "Leg0Thigh/Leg0Shin", "Leg2Thigh", "Leg2Thigh/Leg2Shin"}) {
        auto* t = s->bodyRigidbody->transform().Find(n);
        auto* m = t->gameObject().GetComponent<HingeSpringToTarget>();
        std::printf("   %s local=%.1f want=%.1f\n", n, t->localRotation(), m->WantedAngle());
      }
    }
    if (i % 20 == 0) Shot(scene, s->GetPosition(), 60, mode + std::to_string(i));
  }
}
