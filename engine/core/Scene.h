#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedSlots.h"
#include "engine/core/Sequence.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

class Scene;

/// A per-scene service with frame hooks (the physics world, draw lists, ...). Made on first
/// use by `Scene::System<T>()`; T must be constructible from `Scene&`.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// After every component's FixedUpdate, once per physics step (physics steps here).
  virtual void FixedStep(float /*dt*/) {}
  /// After every component's Update.
  virtual void Update() {}
  /// After every component's LateUpdate, before destroyed objects are removed.
  virtual void LateUpdate() {}
  /// Lower runs first among systems.
  virtual int order() const { return 0; }
};

/// Owns the objects of one scene and runs their frame: fixed steps on scaled time, updates,
/// sequences, delayed calls and deferred destruction.
class Scene {
 public:
  explicit Scene(std::string name = "Scene", TemplateRegistry* templates = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  TemplateRegistry& templates() const { return *templates_; }

  // --- objects ---
  /// A new empty object, active, at the parent's origin.
  GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
  /// Builds the named template at a world position and rotation (degrees), optionally under a
  /// parent. Returns null (and logs) when the template is unknown.
  GameObject* Instantiate(const std::string& templateName, Vector2 position = {}, float rotation = 0.0f,
                          GameObject* parent = nullptr);
  /// The same, with values merged over the template's own.
  GameObject* Instantiate(const std::string& templateName, const Json& overrides, Vector2 position,
                          float rotation = 0.0f, GameObject* parent = nullptr);
  /// A fresh copy of a live object that was built from a template (same builder and values).
  GameObject* Instantiate(const GameObject& original, Vector2 position, float rotation = 0.0f,
                          GameObject* parent = nullptr);
  /// Destroys now (gone for every Ref; removed at the end of the frame) or after `delay`
  /// game seconds.
  void Destroy(GameObject* obj, float delay = 0.0f);
  void Destroy(Component* c, float delay = 0.0f);
  /// Destroys every object at once (hooks run), e.g. when the scene is unloaded.
  void Clear();

  /// While alive, components added are awoken only when the outermost scope ends, so that a
  /// builder can set their fields first (templates are built inside one).
  class BuildScope {
   public:
    explicit BuildScope(Scene& s) : scene_(s) { scene_.buildDepth_++; }
    ~BuildScope() { scene_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // --- finding ---
  /// First live object with this name (any depth).
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  /// The first active and enabled component that is a T, in the order components were added.
  template <class T>
  T* FindObjectOfType() const {
    Component* first = nullptr;
    for (const OrderedSlots<Component*>& list : bySlot_) {
      if (list.empty() || !ComponentCast::To<T>(list.front())) continue;
      for (size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i]; c && c->isActiveAndEnabled()) {
          if (!first || c->order_ < first->order_) first = c;
          break;
        }
    }
    return first ? ComponentCast::To<T>(first) : nullptr;
  }
  /// Every active and enabled component that is a T, in the order they were added.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    // Only the lists of the classes that are T are read, not every component of the scene.
    std::vector<Component*> found;
    int lists = 0;
    for (const OrderedSlots<Component*>& list : bySlot_) {
      if (list.empty() || !ComponentCast::To<T>(list.front())) continue;
      ++lists;
      list.ForEach([&found](Component* c) {
        if (c->isActiveAndEnabled()) found.push_back(c);
      });
    }
    if (lists > 1) SortByOrderAdded(found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(ComponentCast::To<T>(c));
    return out;
  }
  /// Live objects in creation order.
  std::vector<GameObject*> objects() const;
  size_t objectCount() const { return objects_.count(); }
  size_t componentCount() const { return componentCount_; }
  /// Components that take part in at least one per-frame hook.
  size_t updaterCount() const;

  // --- systems ---
  template <class T>
  T& System() {
    const size_t id = SystemTypeId<T>();
    if (id < systemSlots_.size() && systemSlots_[id]) return static_cast<T&>(*systemSlots_[id]);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    AddSystem(id, std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    const size_t id = SystemTypeId<T>();
    return id < systemSlots_.size() ? static_cast<T*>(systemSlots_[id]) : nullptr;
  }

  // --- the frame ---
  /// Runs one frame of `realDelta` real seconds: the clock, the fixed steps that are due, the
  /// updates, sequences, delayed calls and the removal of destroyed objects. (Input before and
  /// drawing after are the runtime's.)
  void Tick(float realDelta);
  /// One physics step of Time::fixedDeltaTime (the frame calls it; tests may too).
  void FixedStep();
  /// Runs `fn` at the end of this frame, after LateUpdate (lists "emptied after every frame").
  void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }
  /// Number of physics steps run so far.
  int64_t fixedStepCount() const { return fixedStepCount_; }

  // --- engine-internal (components call these) ---
  void RegisterComponent(Component* c);
  void Awaken(Component* c);
  void OnObjectActivated(GameObject& obj);
  /// A component not started yet may now be ready to start (it was added, woken or enabled).
  void NoteMayStart(Component* c);
  void OnObjectDeactivated(GameObject& obj);
  uint64_t AddInvoke(Component* owner, const std::string& name, float delay, float rate,
                     std::function<void()> fn);
  void CancelInvokes(const Component* owner, const std::string* name);
  bool HasInvoke(const Component* owner, const std::string* name) const;
  SequenceHandle StartSequence(Component* owner, Sequence seq);
  void StopSequence(const Component* owner, SequenceHandle h);
  void StopSequences(const Component* owner);

 private:
  struct InvokeEntry {
    uint64_t id;
    Component* owner;
    std::shared_ptr<Lifeline> life;
    std::string name;
    double due;
    float rate;  // < 0: once
    std::function<void()> fn;
  };
  struct DelayedDestroy {
    Ref<GameObject> obj;
    Ref<Component> comp;
    double due;
    uint64_t serial;  // order of the Destroy calls, kept among those due in one frame
  };
  // Heap order: the earliest due on top (ties by serial).
  static bool DueLater(const DelayedDestroy& a, const DelayedDestroy& b);
  void AddDelayedDestroy(Ref<GameObject> obj, Ref<Component> comp, float delay);

  void EndBuild();
  void AddSystem(size_t typeId, std::unique_ptr<SceneSystem> sys);
  // A small number per system type, so that looking a system up is one index (systems are
  // asked for on hot paths: every renderable, body and collider finds its scene's list).
  static size_t NextSystemTypeId();
  template <class T>
  static size_t SystemTypeId() {
    static const size_t id = NextSystemTypeId();
    return id;
  }
  static bool AddedBefore(const Component* a, const Component* b);
  static void SortByOrderAdded(std::vector<Component*>& components);
  void RunStarts();
  // Moves the candidates that come after `reached` in the start order into the rest of this
  // pass (from `next` on), in order.
  void TakeLaterCandidates(std::vector<Component*>& pass, size_t next, uint64_t reached);
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void RunInvokes();
  void RunDelayedDestroys();
  void ResumeSequences(bool fixedStep);
  void Resume(const std::shared_ptr<SequenceTask>& task);
  void FinishTask(const std::shared_ptr<SequenceTask>& task);
  void FlushDestroyed();
  // Takes a component out of the class and hook lists (its memory is about to go).
  void Unlist(Component* c);
  void MarkForRemoval(GameObject* obj);
  void DisableForDestroy(GameObject& obj);
  void DestroyNow(GameObject* obj);
  GameObject* FinishInstantiate(GameObject* root, const std::string& name, const Json& values,
                                Vector2 position, float rotation, GameObject* parent);

  std::string name_;
  TemplateRegistry* templates_;
  // Objects by creation (GameObject::order_), components by the order they were added
  // (Component::order_). Removing one takes it out of its lists by that key, so a frame's
  // removals cost what was removed, not what the scene holds.
  OrderedSlots<std::unique_ptr<GameObject>> objects_;
  uint64_t objectsMade_ = 0;
  size_t componentCount_ = 0;
  // The components by class (ComponentCast's slot), each list in the order they were added.
  std::vector<OrderedSlots<Component*>> bySlot_;
  // The components that take part in each per-frame hook, in the order they were added (a
  // component is in the lists of the hooks its class has its own of).
  OrderedSlots<Component*> fixedUpdaters_;
  OrderedSlots<Component*> updaters_;
  OrderedSlots<Component*> lateUpdaters_;
  // Components not started yet that may have become ready since the last pass (added, woken,
  // enabled or shown), each once.
  std::vector<Component*> startCandidates_;
  uint64_t componentsAdded_ = 0;  // gives each component its place in the start order
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> toRemove_;
  // Every object marked destroyed since the last flush (a whole subtree each), freed there.
  std::vector<GameObject*> markedDead_;
  std::vector<Component*> componentsToRemove_;
  std::vector<InvokeEntry> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;  // a heap (DueLater)
  uint64_t nextDelayedDestroy_ = 0;
  std::vector<std::shared_ptr<SequenceTask>> tasks_;
  std::vector<std::function<void()>> endOfFrame_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> systemSlots_;  // by SystemTypeId
  int buildDepth_ = 0;
  uint64_t nextInvokeId_ = 0;
  uint64_t nextTaskId_ = 0;
  double fixedAccumulator_ = 0;
  int64_t fixedStepCount_ = 0;
  bool clearing_ = false;
};

}  // namespace engine
