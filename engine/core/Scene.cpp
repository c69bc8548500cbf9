#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scene::Scene(std::string name, TemplateRegistry* templates)
    : name_(std::move(name)), templates_(templates ? templates : &TemplateRegistry::Global()) {}

Scene::~Scene() {
  Clear();
  // A system going away is no longer found by the ones still to go.
  for (auto& sys : systems_) {
    std::replace(systemSlots_.begin(), systemSlots_.end(), static_cast<SceneSystem*>(sys.get()),
                 static_cast<SceneSystem*>(nullptr));
    sys.reset();
  }
  systems_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* Scene::CreateGameObject(const std::string& name, GameObject* parent) {
  auto made = std::make_unique<GameObject>(*this, name);
  GameObject* obj = made.get();
  obj->order_ = ++objectsMade_;
  objects_.Add(obj->order_, std::move(made));
  if (parent) obj->transform().SetParent(&parent->transform(), false);
  return obj;
}

GameObject* Scene::Instantiate(const std::string& templateName, Vector2 position, float rotation,
                               GameObject* parent) {
  const TemplateRegistry::Entry* e = templates_->Find(templateName);
  if (!e) {
    Log::Error("unknown template \"" + templateName + "\"");
    return nullptr;
  }
  return FinishInstantiate(nullptr, templateName, e->values, position, rotation, parent);
}

GameObject* Scene::Instantiate(const std::string& templateName, const Json& overrides, Vector2 position,
                               float rotation, GameObject* parent) {
  const TemplateRegistry::Entry* e = templates_->Find(templateName);
  if (!e) {
    Log::Error("unknown template \"" + templateName + "\"");
    return nullptr;
  }
  Json values = e->values.is_object() ? e->values : Json::object();
  if (overrides.is_object()) values.merge_patch(overrides);
  return FinishInstantiate(nullptr, templateName, values, position, rotation, parent);
}

GameObject* Scene::Instantiate(const GameObject& original, Vector2 position, float rotation,
                               GameObject* parent) {
  if (original.templateName().empty()) {
    Log::Error("cannot copy \"" + original.name + "\": it was not built from a template");
    return nullptr;
  }
  const TemplateRegistry::Entry* e = templates_->Find(original.templateName());
  if (!e) {
    Log::Error("unknown template \"" + original.templateName() + "\"");
    return nullptr;
  }
  return FinishInstantiate(nullptr, original.templateName(), original.templateValues(), position, rotation,
                           parent);
}

GameObject* Scene::FinishInstantiate(GameObject*, const std::string& name, const Json& values,
                                     Vector2 position, float rotation, GameObject* parent) {
  const TemplateRegistry::Entry* e = templates_->Find(name);
  GameObject* root = nullptr;
  {
    BuildScope scope(*this);
    try {
      root = e->builder(*this, values);
    } catch (const std::exception& ex) {
      Log::Error("template \"" + name + "\" failed to build: " + ex.what());
      root = nullptr;
    }
    if (!root) return nullptr;
    root->templateName_ = name;
    root->templateValues_ = values;
    if (parent) root->transform().SetParent(&parent->transform(), false);
    root->transform().SetPositionAndRotation(position, rotation);
  }
  return root;
}

void Scene::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Awake in the order the components were added; a component added by an Awake is awoken in
  // this same pass.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    if (c->alive() && c->gameObject().activeInHierarchy()) Awaken(c);
  }
  pendingAwake_.clear();
}

void Scene::RegisterComponent(Component* c) {
  c->order_ = ++componentsAdded_;
  ++componentCount_;
  if (bySlot_.size() <= c->typeSlot_) bySlot_.resize(c->typeSlot_ + 1);
  bySlot_[c->typeSlot_].Add(c->order_, c);
  // Only the lists it is in are searched when it goes: its hook bits say which.
  if (!c->wantsUpdates()) c->hooks_ &= ~Component::kFrameHooks;
  if (c->hooks_ & Component::kFixedUpdate) fixedUpdaters_.Add(c->order_, c);
  if (c->hooks_ & Component::kUpdate) updaters_.Add(c->order_, c);
  if (c->hooks_ & Component::kLateUpdate) lateUpdaters_.Add(c->order_, c);
  NoteMayStart(c);
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  if (c->gameObject().activeInHierarchy()) Awaken(c);
}

void Scene::Awaken(Component* c) {
  NoteMayStart(c);
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->alive() && c->enabled_ && !c->enabledCalled_ && c->gameObject().activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void Scene::OnObjectActivated(GameObject& obj) {
  if (!obj.activeSelf_ || !obj.alive()) return;
  // Components of this object first, then the children that are active themselves.
  std::vector<Component*> comps;
  for (auto& c : obj.components_) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->alive() && buildDepth_ == 0)
      Awaken(c);
    else if (c->alive())
      pendingAwake_.push_back(c);
  std::vector<Transform*> kids = obj.transform().children();
  for (Transform* t : kids) OnObjectActivated(t->gameObject());
}

void Scene::OnObjectDeactivated(GameObject& obj) {
  std::vector<Transform*> kids = obj.transform().children();
  for (Transform* t : kids)
    if (t->gameObject().activeSelf_) OnObjectDeactivated(t->gameObject());
  // By index over those there now: an OnDisable may add components to the object.
  for (size_t i = 0, n = obj.components_.size(); i < n; ++i) {
    Component* c = obj.components_[i].get();
    StopSequences(c);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void Scene::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed()) return;
  if (delay > 0) {
    AddDelayedDestroy(obj, nullptr, delay);
    return;
  }
  MarkForRemoval(obj);
}

void Scene::Destroy(Component* c, float delay) {
  if (!c || !c->alive()) return;
  if (delay > 0) {
    AddDelayedDestroy(nullptr, c, delay);
    return;
  }
  StopSequences(c);
  CancelInvokes(c, nullptr);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->MarkDestroyed();
  c->gameObject().NoteSubtreeChanged();
  componentsToRemove_.push_back(c);
}

void Scene::MarkForRemoval(GameObject* obj) {
  // Disable first (bodies leave the world, sequences stop), while Refs still work, then the
  // whole subtree is gone for every Ref; memory goes at the end of the frame.
  DisableForDestroy(*obj);
  obj->NoteSubtreeChanged();
  obj->MarkDestroyedRecursive(markedDead_);
  toRemove_.push_back(obj);
}

void Scene::DisableForDestroy(GameObject& obj) {
  for (Transform* t : std::vector<Transform*>(obj.transform().children())) DisableForDestroy(t->gameObject());
  // By index over those there now: an OnDisable may add components to the object (they are
  // marked with it, without hooks).
  for (size_t i = 0, n = obj.components_.size(); i < n; ++i) {
    Component* c = obj.components_[i].get();
    StopSequences(c);
    CancelInvokes(c, nullptr);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void Scene::DestroyNow(GameObject* obj) {
  // Children first. The lists are compacted once at the end of the flush, not per object.
  for (Transform* t : std::vector<Transform*>(obj->transform().children())) DestroyNow(&t->gameObject());
  for (auto& c : obj->components_)
    if (c->awoken_) {
      c->awoken_ = false;  // OnDestroy runs once, even for one destroyed alone just before
      c->OnDestroy();
    }
  obj->transform().DetachSilently();
}

void Scene::FlushDestroyed() {
  if (componentsToRemove_.empty() && toRemove_.empty()) return;
  // Every component or object marked destroyed is queued here, so after the hooks have run
  // one pass over each list drops exactly the dead entries (a long flush stays linear).
  bool removed = false;
  std::vector<Component*> loose;  // destroyed alone; freed after the lists drop them
  while (!componentsToRemove_.empty() || !toRemove_.empty()) {
    std::vector<Component*> comps;
    comps.swap(componentsToRemove_);
    for (Component* c : comps)
      if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
      }
    std::vector<GameObject*> objs;
    objs.swap(toRemove_);
    // A child queued with its parent goes with the parent.
    for (GameObject* o : objs) {
      bool underQueued = false;
      for (GameObject* p = o->parent(); p && !underQueued; p = p->parent())
        underQueued = std::find(objs.begin(), objs.end(), p) != objs.end();
      if (!underQueued) DestroyNow(o);
    }
    removed = true;
    loose.insert(loose.end(), comps.begin(), comps.end());
  }
  if (!removed) return;
  // Every object marked destroyed is freed, with every component it holds; components
  // destroyed alone leave their (live) object. Only those are looked at: the lists give each
  // up by its key.
  std::vector<GameObject*> marked;
  marked.swap(markedDead_);
  for (GameObject* o : marked)
    for (auto& c : o->components_) Unlist(c.get());
  for (Component* c : loose) Unlist(c);
  std::erase_if(startCandidates_, [](Component* c) { return !c->alive(); });
  std::erase_if(pendingAwake_, [](Component* c) { return !c->alive(); });
  for (Component* c : loose) {
    GameObject& o = c->gameObject();
    if (!o.alive()) continue;
    std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
    o.NoteSubtreeChanged();
  }
  // Freed in creation order (an object marked twice, under a parent marked later, is taken once).
  std::sort(marked.begin(), marked.end(),
            [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
  std::vector<std::unique_ptr<GameObject>> freed;
  freed.reserve(marked.size());
  for (GameObject* o : marked)
    if (auto owned = objects_.Take(o->order_)) freed.push_back(std::move(owned));
  for (auto& slot : bySlot_) slot.Squeeze();
  fixedUpdaters_.Squeeze();
  updaters_.Squeeze();
  lateUpdaters_.Squeeze();
  objects_.Squeeze();
  for (auto& o : freed) o.reset();
}

void Scene::Unlist(Component* c) {
  // Gone for every Ref and every list that checks (also one added to an object already marked).
  c->MarkDestroyed();
  c->enabledCalled_ = false;
  if (!bySlot_[c->typeSlot_].Take(c->order_)) return;  // already out
  --componentCount_;
  if (c->hooks_ & Component::kFixedUpdate) fixedUpdaters_.Take(c->order_);
  if (c->hooks_ & Component::kUpdate) updaters_.Take(c->order_);
  if (c->hooks_ & Component::kLateUpdate) lateUpdaters_.Take(c->order_);
}

void Scene::Clear() {
  clearing_ = true;
  objects_.ForEach([this](GameObject* o) {
    if (!o->parent() && o->alive()) MarkForRemoval(o);
  });
  FlushDestroyed();
  objects_.clear();
  componentCount_ = 0;
  bySlot_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  startCandidates_.clear();
  pendingAwake_.clear();
  invokes_.clear();
  delayedDestroys_.clear();
  for (auto& t : tasks_)
    if (t->top && !t->running) t->top.destroy();
  tasks_.clear();
  endOfFrame_.clear();
  clearing_ = false;
}

// ---------------------------------------------------------------- finding

GameObject* Scene::Find(const std::string& name) const {
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* o = objects_[i].get(); o && o->alive() && o->name == name) return o;
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* o = objects_[i].get(); o && o->alive() && o->activeInHierarchy() && o->tag == tag)
      return o;
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  objects_.ForEach([&](GameObject* o) {
    if (o->alive() && o->activeInHierarchy() && o->tag == tag) out.push_back(o);
  });
  return out;
}

size_t Scene::updaterCount() const {
  size_t n = 0;
  for (const OrderedSlots<Component*>& list : bySlot_)
    list.ForEach([&n](Component* c) {
      if (c->alive() && (c->hooks_ & Component::kFrameHooks)) ++n;
    });
  return n;
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> out;
  objects_.ForEach([&out](GameObject* o) {
    if (o->alive()) out.push_back(o);
  });
  return out;
}

size_t Scene::NextSystemTypeId() {
  static std::atomic<size_t> next{0};
  return next++;
}

void Scene::AddSystem(size_t typeId, std::unique_ptr<SceneSystem> sys) {
  // Systems may be made from inside another system's hook, so the frame loops run by index
  // and a new system is placed by its order without disturbing those before it.
  if (systemSlots_.size() <= typeId) systemSlots_.resize(typeId + 1, nullptr);
  systemSlots_[typeId] = sys.get();
  auto at = std::upper_bound(systems_.begin(), systems_.end(), sys->order(),
                             [](int order, const auto& s) { return order < s->order(); });
  systems_.insert(at, std::move(sys));
}

// ---------------------------------------------------------------- the frame

void Scene::Tick(float realDelta) {
  Time::BeginFrame(realDelta);
  fixedAccumulator_ += Time::deltaTime();
  int steps = 0;
  const double step = Time::fixedDeltaTime();
  while (fixedAccumulator_ + 1e-9 >= step && steps < Time::kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    FixedStep();
    ++steps;
  }
  if (steps == Time::kMaxFixedStepsPerFrame && fixedAccumulator_ >= step) fixedAccumulator_ = 0;

  RunStarts();
  RunUpdates();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
  ResumeSequences(false);
  RunInvokes();
  RunDelayedDestroys();

  RunLateUpdates();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();
  while (!endOfFrame_.empty()) {
    std::vector<std::function<void()>> fns;
    fns.swap(endOfFrame_);
    for (auto& f : fns) f();
  }
  FlushDestroyed();
}

void Scene::FixedStep() {
  Time::BeginFixedStep();
  RunStarts();
  RunFixedUpdates();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::fixedDeltaTime());
  ResumeSequences(true);
  ++fixedStepCount_;
  Time::EndFixedStep();
}

bool Scene::AddedBefore(const Component* a, const Component* b) { return a->order_ < b->order_; }

void Scene::SortByOrderAdded(std::vector<Component*>& components) {
  std::sort(components.begin(), components.end(), AddedBefore);
}

void Scene::NoteMayStart(Component* c) {
  if (c->started_ || c->startCandidate_) return;
  c->startCandidate_ = true;
  startCandidates_.push_back(c);
}

void Scene::RunStarts() {
  // Only components that were added, woken, enabled or shown since the last pass can have
  // become ready; the rest of those waiting (hidden screens wait for ever) are not looked at.
  if (startCandidates_.empty()) return;
  // Start runs once, when the component is first active and enabled, in the order the
  // components were added. One that becomes ready during the pass starts in it when it comes
  // later in that order, else in the next pass.
  std::vector<Component*> pass;
  pass.swap(startCandidates_);
  for (Component* c : pass) c->startCandidate_ = false;
  SortByOrderAdded(pass);
  for (size_t i = 0; i < pass.size(); ++i) {
    Component* c = pass[i];
    // For a woken component "OnEnable delivered and OnDisable not yet" is exactly "enabled
    // in an active hierarchy".
    if (!c->awoken_ || c->started_ || !c->enabledCalled_ || !c->alive()) continue;
    c->started_ = true;
    c->Start();
    if (!startCandidates_.empty()) TakeLaterCandidates(pass, i + 1, c->order_);
  }
}

void Scene::TakeLaterCandidates(std::vector<Component*>& pass, size_t next, uint64_t reached) {
  std::vector<Component*> later;
  std::erase_if(startCandidates_, [&](Component* c) {
    if (c->order_ <= reached) return false;
    c->startCandidate_ = false;
    later.push_back(c);
    return true;
  });
  if (later.empty()) return;
  SortByOrderAdded(later);
  const auto mid = pass.insert(pass.end(), later.begin(), later.end());
  std::inplace_merge(pass.begin() + static_cast<std::ptrdiff_t>(next), mid, pass.end(), AddedBefore);
}

void Scene::RunFixedUpdates() {
  fixedUpdaters_.ForEach([](Component* c) {
    if (c->Runs()) c->FixedUpdate();
  });
}

void Scene::RunUpdates() {
  updaters_.ForEach([](Component* c) {
    if (c->Runs()) c->Update();
  });
}

void Scene::RunLateUpdates() {
  lateUpdaters_.ForEach([](Component* c) {
    if (c->Runs()) c->LateUpdate();
  });
}

// ---------------------------------------------------------------- delayed calls

uint64_t Scene::AddInvoke(Component* owner, const std::string& name, float delay, float rate,
                          std::function<void()> fn) {
  uint64_t id = ++nextInvokeId_;
  invokes_.push_back(
      {id, owner, owner->lifeline(), name, static_cast<double>(Time::time()) + delay, rate, std::move(fn)});
  return id;
}

void Scene::CancelInvokes(const Component* owner, const std::string* name) {
  std::erase_if(invokes_,
                [&](const InvokeEntry& e) { return e.owner == owner && (!name || e.name == *name); });
}

bool Scene::HasInvoke(const Component* owner, const std::string* name) const {
  for (auto& e : invokes_)
    if (e.owner == owner && e.life->alive && (!name || e.name == *name)) return true;
  return false;
}

void Scene::RunInvokes() {
  double now = Time::time();
  // Due calls in order of due time then scheduling; a call may schedule or cancel others.
  std::vector<uint64_t> due;
  for (auto& e : invokes_)
    if (e.due <= now && e.life->alive) due.push_back(e.id);
  std::stable_sort(due.begin(), due.end(), [&](uint64_t a, uint64_t b) {
    auto fa = std::find_if(invokes_.begin(), invokes_.end(), [&](auto& e) { return e.id == a; });
    auto fb = std::find_if(invokes_.begin(), invokes_.end(), [&](auto& e) { return e.id == b; });
    return fa->due < fb->due;
  });
  for (uint64_t id : due) {
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](auto& e) { return e.id == id; });
    if (it == invokes_.end() || !it->life->alive) continue;
    std::function<void()> fn = it->fn;
    if (it->rate < 0)
      invokes_.erase(it);
    else
      it->due += it->rate;
    if (fn) fn();
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.life->alive; });
}

bool Scene::DueLater(const DelayedDestroy& a, const DelayedDestroy& b) {
  return a.due != b.due ? a.due > b.due : a.serial > b.serial;
}

void Scene::AddDelayedDestroy(Ref<GameObject> obj, Ref<Component> comp, float delay) {
  delayedDestroys_.push_back(
      {std::move(obj), std::move(comp), static_cast<double>(Time::time()) + delay, ++nextDelayedDestroy_});
  std::push_heap(delayedDestroys_.begin(), delayedDestroys_.end(), DueLater);
}

void Scene::RunDelayedDestroys() {
  // Only what is due is looked at (blood and shells wait seconds, so a firefight keeps hundreds
  // waiting); those due go in the order their Destroy calls were made.
  const double now = Time::time();
  std::vector<DelayedDestroy> due;
  while (!delayedDestroys_.empty() && delayedDestroys_.front().due <= now) {
    std::pop_heap(delayedDestroys_.begin(), delayedDestroys_.end(), DueLater);
    due.push_back(std::move(delayedDestroys_.back()));
    delayedDestroys_.pop_back();
  }
  if (due.size() > 1)
    std::sort(due.begin(), due.end(), [](const DelayedDestroy& a, const DelayedDestroy& b) { return a.serial < b.serial; });
  for (auto& d : due) {
    if (d.obj)
      Destroy(d.obj.get(), 0);
    else if (d.comp)
      Destroy(d.comp.get(), 0);
  }
}

// ---------------------------------------------------------------- sequences

SequenceHandle Scene::StartSequence(Component* owner, Sequence seq) {
  if (!seq.handle() || !owner || !owner->isActiveAndEnabled()) return {};
  auto task = std::make_shared<SequenceTask>();
  task->id = ++nextTaskId_;
  task->owner = owner;
  Sequence::Handle h = seq.Release();
  h.promise().task = task;
  task->top = h;
  task->resume = h;
  tasks_.push_back(task);
  Resume(task);
  return {task->id};
}

void Scene::Resume(const std::shared_ptr<SequenceTask>& task) {
  task->wait = WaitKind::None;
  task->predicate = nullptr;
  task->running = true;
  task->resume.resume();
  task->running = false;
  if (task->done || task->stopped) FinishTask(task);
}

void Scene::FinishTask(const std::shared_ptr<SequenceTask>& task) {
  if (task->top) {
    auto top = task->top;
    task->top = {};
    top.destroy();
  }
  task->done = true;
  std::erase(tasks_, task);
}

void Scene::StopSequence(const Component* owner, SequenceHandle h) {
  for (auto& t : std::vector<std::shared_ptr<SequenceTask>>(tasks_))
    if (t->id == h.id && t->owner == owner) {
      t->stopped = true;
      if (!t->running) FinishTask(t);
    }
}

void Scene::StopSequences(const Component* owner) {
  for (auto& t : std::vector<std::shared_ptr<SequenceTask>>(tasks_))
    if (t->owner == owner) {
      t->stopped = true;
      if (!t->running) FinishTask(t);
    }
}

void Scene::ResumeSequences(bool fixedStep) {
  if (tasks_.empty()) return;
  // Snapshot: each task resumes at most once per pass, and ones started during it wait.
  std::vector<std::shared_ptr<SequenceTask>> snapshot = tasks_;
  int64_t frame = Time::frameCount();
  for (auto& t : snapshot) {
    if (t->done || t->stopped || t->running) continue;
    bool ready = false;
    if (fixedStep) {
      ready = t->wait == WaitKind::FixedStep;
    } else {
      switch (t->wait) {
        case WaitKind::GameSeconds:
          ready = t->parkedFrame < frame && Time::time() >= t->until;
          break;
        case WaitKind::RealSeconds:
          ready = t->parkedFrame < frame && Time::unscaledTime() >= t->until;
          break;
        case WaitKind::Frame:
          ready = t->parkedFrame < frame;
          break;
        case WaitKind::Until:
          ready = t->predicate && t->predicate();
          break;
        default:
          break;
      }
    }
    if (ready) Resume(t);
  }
}

}  // namespace engine
