#include "engine/render/Renderer.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderable.h"

namespace engine {

namespace {
struct Pass {
  std::string name;
  Renderer::OverlayPass fn;
};
std::vector<Pass>& Passes() {
  static std::vector<Pass> p;
  return p;
}
DrawStats gStats;

// A faulty drawer must not take the frame down: report it once per name and go on.
template <class F>
void Guarded(const std::string& what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("Drawing " + what + " failed: " + e.what());
  }
}

void DrawWorld(Scene& scene, RenderDevice& device, Camera& cam) {
  cam.SetPixelSize(device.width(), device.height());
  if (cam.gradientBackground)
    device.ClearGradient(cam.backgroundColor, cam.backgroundBottomColor);
  else
    device.Clear(cam.backgroundColor);
  auto* list = scene.FindSystem<RenderList>();
  if (!list) return;
  DrawContext ctx(device, cam, scene);
  Bounds2D view = cam.visibleWorldRect();
  const auto& sorted = list->Sorted();
  for (Renderable* r : sorted)
    if (r->isMask() && r->isActiveAndEnabled()) r->AppendMaskPolygons(ctx, ctx.maskPieces);
  for (Renderable* r : sorted) {
    if (r->isMask() || !r->isActiveAndEnabled()) continue;
    Bounds2D b;
    if (r->GetWorldBounds(b) && !view.Overlaps(b)) {
      ++gStats.culled;
      continue;
    }
    ++gStats.drawn;
    Guarded(r->gameObject().name, [&] { r->Draw(ctx); });
  }
}
}  // namespace

void Renderer::DrawScene(Scene& scene, RenderDevice& device) {
  gStats = {};
  if (Camera* cam = Camera::main(scene))
    DrawWorld(scene, device, *cam);
  else
    device.Clear(Color::black());
  // Copy: a pass may add or remove passes.
  std::vector<Pass> passes = Passes();
  for (auto& p : passes) Guarded("overlay " + p.name, [&] { p.fn(scene, device); });
}

void Renderer::AddOverlayPass(const std::string& name, OverlayPass pass) {
  for (auto& p : Passes())
    if (p.name == name) {
      p.fn = std::move(pass);
      return;
    }
  Passes().push_back({name, std::move(pass)});
}

void Renderer::RemoveOverlayPass(const std::string& name) {
  auto& ps = Passes();
  ps.erase(std::remove_if(ps.begin(), ps.end(), [&](const Pass& p) { return p.name == name; }), ps.end());
}

const DrawStats& Renderer::lastStats() { return gStats; }

void DrawScene(Scene& scene, RenderDevice& device) { Renderer::DrawScene(scene, device); }

}  // namespace engine
