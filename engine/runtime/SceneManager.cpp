#include "engine/runtime/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// A background load reports progress over this many frames before the scene is swapped in,
// so a loading bar has something to show.
constexpr int kAsyncLoadFrames = 10;
}  // namespace

SceneManager& SceneManager::Instance() {
  static SceneManager m;
  return m;
}

Scene& SceneManager::current() {
  if (!current_) current_ = std::make_unique<Scene>("Empty");
  return *current_;
}

bool SceneManager::LoadScene(const std::string& name, const LaunchOptions& options) {
  const SceneBuilder* builder = Registry::FindScene(name);
  if (!builder) {
    Log::Error("unknown scene \"" + name + "\"");
    return false;
  }
  if (inFrame_) {
    auto op = std::make_shared<AsyncOperation>();
    pending_ = std::make_unique<Pending>(Pending{name, options, op, kAsyncLoadFrames - 1});
    return true;
  }
  Swap(name, options);
  return true;
}

void SceneManager::Swap(const std::string& name, const LaunchOptions& options) {
  const SceneBuilder* builder = Registry::FindScene(name);
  if (current_) current_->Clear();
  current_.reset();
  current_ = std::make_unique<Scene>(name);
  // The builder runs like game code at run time: each component added wakes at once, so
  // it can call into what it just made (templates it instantiates wake when built).
  LaunchOptions merged = launchOptions_.is_object() ? launchOptions_ : Json::object();
  if (options.is_object()) merged.update(options);
  (*builder)(*current_, merged);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             const LaunchOptions& options) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Registry::FindScene(name)) {
    Log::Error("unknown scene \"" + name + "\"");
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  pending_ = std::make_unique<Pending>(Pending{name, options, op, 0});
  return op;
}

void SceneManager::AdvanceLoads() {
  if (!pending_) return;
  Pending& p = *pending_;
  p.frames++;
  if (p.frames < kAsyncLoadFrames) {
    p.op->progress = 0.9f * static_cast<float>(p.frames) / kAsyncLoadFrames;
    return;
  }
  auto op = p.op;
  std::string name = p.name;
  LaunchOptions options = p.options;
  pending_.reset();
  Swap(name, options);
  op->progress = 1.0f;
  op->isDone = true;
}

Scene& SceneManager::ResetToEmpty(const std::string& name) {
  if (current_) current_->Clear();
  current_.reset();
  current_ = std::make_unique<Scene>(name);
  return *current_;
}

void SceneManager::Shutdown() {
  pending_.reset();
  if (current_) current_->Clear();
  current_.reset();
}

}  // namespace engine
