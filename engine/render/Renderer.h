#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

namespace engine {

class Scene;
class RenderDevice;

/// Counts from the last DrawScene (tests and benchmarks read them).
struct DrawStats {
  int drawn = 0;
  int culled = 0;
  /// Seconds the world (clear and renderables) and the overlay passes took in the last frame,
  /// each flushed, so queued drawing lands on the part that queued it.
  double worldSeconds = 0;
  double overlaySeconds = 0;
  /// With profiling on: seconds spent per kind of drawer in the last frame ("clear", the
  /// renderable's class name, or "overlay:" and the pass name). Empty otherwise.
  std::map<std::string, double> secondsByKind;
};

/// The draw pass: clears to the main camera's background, draws every enabled renderable of
/// the scene that the camera can see in sorting order, then runs the overlay passes (the UI
/// draws there, over the world) in the order they were added.
class Renderer {
 public:
  using OverlayPass = std::function<void(Scene&, RenderDevice&)>;
  /// Draws one frame of the scene into the device (does not Present). A scene without a camera
  /// draws only its overlays over black.
  static void DrawScene(Scene& scene, RenderDevice& device);
  /// Adds (or replaces, by name) a pass drawn after the world, for every scene.
  static void AddOverlayPass(const std::string& name, OverlayPass pass);
  static void RemoveOverlayPass(const std::string& name);
  static const DrawStats& lastStats();
  /// Times every drawer by kind into lastStats().secondsByKind (benchmarks); off by default,
  /// since reading the clock per drawer costs a little.
  static void SetProfiling(bool on);
  static bool profiling();
  /// With profiling on, runs f, flushes the device and adds the time to `kind` (overlay passes
  /// use it to break their share down: the UI by widget class, as "ui:" and the class name).
  static void Profile(RenderDevice& device, const std::string& kind, const std::function<void()>& f);
  /// The class name of an object, for profile kinds.
  static std::string KindOf(const std::type_info& type);
};

/// Same as Renderer::DrawScene.
void DrawScene(Scene& scene, RenderDevice& device);

}  // namespace engine
