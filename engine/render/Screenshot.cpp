/*
 * Draws one frame of a scene offscreen and saves it, leaving the main camera's pixel size as it
 * was.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Screenshot::RenderSceneToPng(Scene& scene, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error("Screenshot " + path + ": size " + std::to_string(width) + "x" + std::to_string(height) +
               " is not usable");
    return false;
  }
  auto device = RenderDevice::CreateHeadless(width, height);
  if (!device) return false;
  Camera* cam = Camera::main(scene);
  // Read before DrawScene, which sets the camera to the device's size; otherwise a 1280x720 camera
  // would stay at 640x360 after a 640x360 picture.
  int oldW = cam ? cam->pixelWidth() : 0, oldH = cam ? cam->pixelHeight() : 0;
  Renderer::DrawScene(scene, *device);
  device->Present();
  bool ok = device->SaveScreenshot(path);
  if (cam) cam->SetPixelSize(oldW, oldH);
  return ok;
}

}  // namespace engine
