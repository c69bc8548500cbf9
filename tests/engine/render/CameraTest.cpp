/*
 * Checks the camera's conversions between world, screen and viewport, the choice of the main
 * camera, and culling in the draw pass. The conversion tests go there and back, and also pin known
 * points such as the centre and a corner, because a round trip alone would accept two errors that
 * cancel out. The main camera is looked up again after each change to tag, depth or active state,
 * so the answer must follow at once.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"

using namespace engine;
using rendertest::DrawnScene;

TEST(CameraTest, FieldOfViewSixtyShowsAbout230UnitsOfHeight) {
  Scene scene;
  auto* cam = scene.CreateGameObject("cam")->AddComponent<Camera>();
  // The view height is 2*200*tan(fov/2): 400*tan(30 deg) = 230.9.
  EXPECT_NEAR(cam->visibleHeight(), 230.9f, 0.5f);
  cam->fieldOfView = 80;  // the camera rig's widest zoom
  EXPECT_NEAR(cam->visibleHeight(), 2 * 200 * std::tan(40 * Deg2Rad), 0.01f);
  cam->SetPixelSize(1920, 1080);
  // The field of view is vertical, so the width follows from the pixel aspect: 335.6 * 16/9 is
  // about 597.
  EXPECT_NEAR(cam->visibleWidth(), cam->visibleHeight() * 1920.0f / 1080.0f, 0.01f);
}

TEST(CameraTest, WorldScreenAndViewportRoundTripAtTwoAspects) {
  Scene scene;
  GameObject* o = scene.CreateGameObject("cam");
  o->transform().SetPosition({40, -25});
  auto* cam = o->AddComponent<Camera>();
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1080, 2340}}) {  // landscape and a tall phone
    cam->SetPixelSize(w, h);
    for (Vector2 world : {Vector2{40, -25}, Vector2{0, 0}, Vector2{-100, 80}, Vector2{130, -90}}) {
      Vector2 s = cam->WorldToScreenPoint(world);
      Vector2 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, world.x, 1e-3f);
      EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
    // The camera's position is the screen centre; +y in the world is up on the screen.
    Vector2 c = cam->WorldToScreenPoint({40, -25});
    EXPECT_NEAR(c.x, w / 2.0f, 1e-3f);
    EXPECT_NEAR(c.y, h / 2.0f, 1e-3f);
    // Screen y grows downwards, so a point higher in the world has the smaller value.
    EXPECT_LT(cam->WorldToScreenPoint({40, 0}).y, c.y);
    // Viewport (1, 1) is the top right corner, which is (w, 0) on the screen.
    Vector2 topRight = cam->ViewportToWorldPoint({1, 1});
    EXPECT_NEAR(topRight.y, -25 + cam->visibleHeight() / 2, 1e-3f);
    EXPECT_NEAR(topRight.x, 40 + cam->visibleWidth() / 2, 1e-3f);
    Vector2 s = cam->WorldToScreenPoint(topRight);
    EXPECT_NEAR(s.x, static_cast<float>(w), 0.01f);
    EXPECT_NEAR(s.y, 0, 0.01f);
  }
}

TEST(CameraTest, RotatedCameraTurnsTheViewAndStillRoundTrips) {
  Scene scene;
  GameObject* o = scene.CreateGameObject("cam");
  o->transform().SetRotation(90);
  auto* cam = o->AddComponent<Camera>();
  cam->SetPixelSize(800, 600);
  // Turned a quarter counter-clockwise, the world's -x is the screen's up.
  EXPECT_LT(cam->WorldToScreenPoint({-50, 0}).y, 300);
  // 400 is the middle of the 800 pixel width: the point lies straight above the centre.
  EXPECT_NEAR(cam->WorldToScreenPoint({-50, 0}).x, 400, 1e-3f);
  // Two different coordinates, so that swapped axes would show.
  Vector2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({12, 34}));
  EXPECT_NEAR(back.x, 12, 1e-3f);
  EXPECT_NEAR(back.y, 34, 1e-3f);
}

TEST(CameraTest, MainCameraIsPerSceneAndFollowsTagDepthAndEnabling) {
  Scene a, b;
  auto* plain = a.CreateGameObject("plain")->AddComponent<Camera>();
  GameObject* taggedObj = a.CreateGameObject("tagged");
  taggedObj->tag = "MainCamera";
  auto* tagged = taggedObj->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(a), tagged);
  EXPECT_EQ(Camera::main(b), nullptr);
  auto* other = b.CreateGameObject("other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(b), other);
  EXPECT_EQ(Camera::main(), other);  // the scene of the camera enabled last
  // An inactive camera drops out of the choice even though it carries the tag.
  taggedObj->SetActive(false);
  EXPECT_EQ(Camera::main(a), plain);
  taggedObj->SetActive(true);
  plain->depth = 5;
  EXPECT_EQ(Camera::main(a), tagged);  // the tag ranks above depth
  a.Destroy(taggedObj);
  EXPECT_EQ(Camera::main(a), plain);
}

TEST(CameraTest, DrawPassCullsWhatTheCameraCannotSee) {
  DrawnScene s;
  s.Sprite("square", {0, 0}, {10, 10}, Color::red());
  s.Sprite("square", {1000, 0}, {10, 10}, Color::red());
  // The sprite's centre is 4 units past the right edge but its half width is 5, so one unit still
  // shows and it must be drawn.
  auto* edge = s.Sprite("square", {s.camera->visibleWidth() / 2 + 4, 0}, {10, 10}, Color::red());
  s.Draw();
  EXPECT_EQ(Renderer::lastStats().drawn, 2);
  EXPECT_EQ(Renderer::lastStats().culled, 1);
  EXPECT_TRUE(edge->isVisible());
  s.camera->transform().SetPosition({1000, 0});
  // Asked before the next draw: visibility follows the camera's present position, not the last
  // pass.
  EXPECT_FALSE(edge->isVisible());
  s.Draw();
  EXPECT_EQ(Renderer::lastStats().drawn, 1);
}
