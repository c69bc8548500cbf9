#pragma once
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/runtime/Registry.h"

namespace engine {

class Scene;

/// A scene load in progress: `progress` goes 0..1 over a few frames; `isDone` once the new scene
/// is active.
struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
};

/// Holds the running scene and swaps in named scenes from the Registry, at once or in the
/// background over a few frames (the swap happens between frames).
class SceneManager {
 public:
  /// The process-wide manager the runtime drives.
  static SceneManager& Instance();

  Scene& current();
  bool hasScene() const { return static_cast<bool>(current_); }
  /// Replaces the running scene with the named one: at once between frames, or right after the
  /// current frame when called from inside one. False (and a log line) when unknown.
  bool LoadScene(const std::string& name, const LaunchOptions& options = Json::object());
  /// Starts a background load; the returned operation reports progress each frame.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 const LaunchOptions& options = Json::object());
  /// Advances a pending background load (the runtime calls it once per frame, between frames).
  void AdvanceLoads();
  /// Installs an empty scene (tests and tools).
  Scene& ResetToEmpty(const std::string& name = "Empty");
  /// Drops the running scene (end of the program).
  void Shutdown();
  /// The program's own options (from its command line). Every scene built later receives them,
  /// with the options its load passes taking precedence, so that a scene loaded by the game
  /// (the gameplay scene after the start scene) still sees e.g. `--autoplay`.
  void SetLaunchOptions(const LaunchOptions& options) { launchOptions_ = options; }
  /// The runtime marks the frame so that loads asked for inside it wait for its end.
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

 private:
  std::unique_ptr<Scene> current_;
  struct Pending {
    std::string name;
    LaunchOptions options;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
  };
  std::unique_ptr<Pending> pending_;
  bool inFrame_ = false;
  LaunchOptions launchOptions_ = Json::object();
  void Swap(const std::string& name, const LaunchOptions& options);
};

}  // namespace engine
