// Draws the fighter in each pose headless. The pictures go to $FIGHTER_SHOTS when it is set
// (to look at them), else to a temporary folder of this run's own, removed afterwards: several
// test runs on one machine must not write and measure each other's files.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Registry.h"
#include "game/fighter/InputController.h"
#include "game/scenarios/FighterScenes.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;

namespace {
struct PoseShots : FighterTest {
  std::string dir;
  bool ownDir = false;
  void SetUp() override {
    if (const char* env = std::getenv("FIGHTER_SHOTS")) {
      dir = env;
      std::filesystem::create_directories(dir);
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "fighter-poses-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ownDir = true;
  }
  void TearDown() override {
    std::error_code ec;
    if (ownDir) std::filesystem::remove_all(dir, ec);
  }
  bool Shot(engine::Vector2 at, float distance, const std::string& name) {
    engine::Camera* cam = engine::Camera::main(scene);
    cam->distance = distance;
    cam->transform().SetPosition(at);
    const std::string path = dir + "/" + name + ".png";
    return engine::Screenshot::RenderSceneToPng(scene, 640, 360, path) &&
           std::filesystem::file_size(path) > 1000;
  }
};
}  // namespace

TEST_F(PoseShots, EveryPoseOfTheSandboxFighterDraws) {
  RegisterFighterScenes();
  (*engine::Registry::FindScene("sandbox"))(scene, engine::Json::object());
  InputController* input = InputController::instance();
  SpiderController* p = input->spider();
  Seconds(1.0f);
  EXPECT_TRUE(Shot(p->GetPosition() + engine::Vector2(0, 60), 250, "sandbox"));
  EXPECT_TRUE(Shot(p->GetPosition(), 35, "pose_idle"));
  for (int i = 0; i < 40; ++i) {
    input->OnJoystickMove({1, 0});
    Frames(1);
  }
  EXPECT_TRUE(Shot(p->GetPosition(), 35, "pose_walk"));
  input->OnJoystickMove({0, 0});
  Seconds(1.0f);
  input->PressJump();
  Frames(3);
  EXPECT_TRUE(Shot(p->GetPosition(), 35, "pose_jump"));
  input->ReleaseJump();
  Seconds(0.3f);
  EXPECT_TRUE(Shot(p->GetPosition(), 35, "pose_air"));
  input->OnJoystickMove({0.3f, 1});
  input->PressJump();
  Seconds(0.5f);
  EXPECT_TRUE(Shot(p->GetPosition() + engine::Vector2(0, 40), 120, "pose_hanging"));
  EXPECT_TRUE(Shot(p->GetPosition(), 40, "pose_hanging_close"));
}
