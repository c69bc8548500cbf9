/*
 * Renders scenes to PNG files and decodes the result with SDL_image, checking its size, the order
 * of world and overlay, the camera's restored width and the logged failures.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

using namespace engine;

TEST(ScreenshotTest, SceneIsDrawnAtTheAskedSizeIntoAPngAndTheCameraKeepsItsScreen) {
  rendertest::DrawnScene s(320, 240);
  s.Sprite("circle", {0, 0}, {60, 60}, Color::green());
  // The pass is registered by name outside the scene object, so it is removed by that name once
  // the picture is made.
  Renderer::AddOverlayPass("test-corner", [](Scene&, RenderDevice& d) {
    d.FillRect({0, 0, 8, 8}, Color::red());
  });
  auto path = (std::filesystem::temp_directory_path() / "silkstrike_scene_shot.png").string();
  std::filesystem::remove(path);
  ASSERT_TRUE(Screenshot::RenderSceneToPng(s.scene, 200, 100, path));
  Renderer::RemoveOverlayPass("test-corner");
  EXPECT_EQ(s.camera->pixelWidth(), 320);
  SDL_Surface* img = IMG_Load(path.c_str());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 200);
  EXPECT_EQ(img->h, 100);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  auto px = [&](int x, int y) {
    // Pitch is in bytes, so dividing by 4 gives pixels per row; the mask drops alpha, leaving red,
    // green and blue.
    return static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x] & 0xFFFFFF;
  };
  // The circle sits at the world origin, which lands mid-picture at (100, 50).
  EXPECT_EQ(px(100, 50), 0x00FF00u);  // the world
  EXPECT_EQ(px(2, 2), 0xFF0000u);     // the overlay, drawn last
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(img);
}

TEST(ScreenshotTest, UnusableSizesAndPathsFailWithALogLine) {
  rendertest::DrawnScene s;
  Log::Capture cap;
  EXPECT_FALSE(Screenshot::RenderSceneToPng(s.scene, 0, 100, "/tmp/never.png"));
  EXPECT_TRUE(cap.Contains("not usable"));
  EXPECT_FALSE(Screenshot::RenderSceneToPng(s.scene, 64, 64, "/no/such/dir/shot.png"));
  EXPECT_TRUE(cap.Contains("/no/such/dir/shot.png"));
}
