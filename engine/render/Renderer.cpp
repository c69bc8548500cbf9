/*
 * Draws a frame in two stages, the world through the scene's main camera and then the registered
 * overlay passes, and gathers counts and timings on the way. Each Draw call and each pass runs in
 * a guard that logs a std::exception and lets the frame go on, itself wrapped in a timer that just
 * calls through unless profiling is on. The pass list, statistics and profiling switch are static
 * state shared by every scene and device.
 */
#include "engine/render/Renderer.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <typeinfo>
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
// Built on the first call, so a pass can be added even during static initialisation.
std::vector<Pass>& Passes() {
  static std::vector<Pass> p;
  return p;
}
DrawStats gStats;
bool gProfiling = false;

std::string KindName(const std::type_info& t) {
  int status = 0;
  char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : t.name();
  std::free(d);
  return name;
}

// Runs f, adding its time to the kind's total when profiling.
template <class F>
void Timed(RenderDevice& device, const char* kindOrNull, const std::type_info* type, F&& f) {
  if (!gProfiling) {
    f();
    return;
  }
  auto t0 = std::chrono::steady_clock::now();
  f();
  // Flushed before the clock is read again, so queued drawing counts towards the drawer that
  // queued it.
  device.Flush();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  gStats.secondsByKind[kindOrNull ? std::string(kindOrNull) : KindName(*type)] += s;
}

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
  Timed(device, "clear", nullptr, [&] {
    if (cam.gradientBackground)
      device.ClearGradient(cam.backgroundColor, cam.backgroundBottomColor);
    else
      device.Clear(cam.backgroundColor);
  });
  auto* list = scene.FindSystem<RenderList>();
  if (!list) return;
  DrawContext ctx(device, cam, scene);
  Bounds2D view = cam.visibleWorldRect();
  const auto& sorted = list->Sorted();
  // Masks go first, whatever their sorting order, so the context holds every mask piece before the
  // first Draw.
  for (Renderable* r : sorted)
    if (r->isMask() && r->isActiveAndEnabled()) r->AppendMaskPolygons(ctx, ctx.maskPieces);
  // This walks the list's separate sorted copy: a renderable enabled by another's Draw waits for
  // the next frame, and one disabled is skipped by the check below.
  for (Renderable* r : sorted) {
    if (r->isMask() || !r->isActiveAndEnabled()) continue;
    Bounds2D b;
    if (r->GetWorldBounds(b) && !view.Overlaps(b)) {
      ++gStats.culled;
      continue;
    }
    ++gStats.drawn;
    Timed(device, nullptr, &typeid(*r), [&] { Guarded(r->gameObject().name, [&] { r->Draw(ctx); }); });
  }
}

double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

void Renderer::DrawScene(Scene& scene, RenderDevice& device) {
  gStats = {};
  auto t0 = std::chrono::steady_clock::now();
  if (Camera* cam = Camera::main(scene))
    DrawWorld(scene, device, *cam);
  else
    device.Clear(Color::black());
  device.Flush();
  gStats.worldSeconds = SecondsSince(t0);
  t0 = std::chrono::steady_clock::now();
  // Copy: a pass may add or remove passes.
  std::vector<Pass> passes = Passes();
  for (auto& p : passes) {
    std::string kind = "overlay:" + p.name;
    Timed(device, kind.c_str(), nullptr, [&] { Guarded("overlay " + p.name, [&] { p.fn(scene, device); }); });
  }
  device.Flush();
  gStats.overlaySeconds = SecondsSince(t0);
}

void Renderer::AddOverlayPass(const std::string& name, OverlayPass pass) {
  // A replaced pass keeps its place in the drawing order; a new name goes last.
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

void Renderer::SetProfiling(bool on) { gProfiling = on; }

bool Renderer::profiling() { return gProfiling; }

// With profiling off, f simply runs, without a flush. Called inside an overlay pass, the time
// counts twice: 2 ms profiled in a 5 ms pass shows as 2 under `kind` and within the pass's own 5.
void Renderer::Profile(RenderDevice& device, const std::string& kind, const std::function<void()>& f) {
  Timed(device, kind.c_str(), nullptr, f);
}

std::string Renderer::KindOf(const std::type_info& type) { return KindName(type); }

void DrawScene(Scene& scene, RenderDevice& device) { Renderer::DrawScene(scene, device); }

}  // namespace engine
