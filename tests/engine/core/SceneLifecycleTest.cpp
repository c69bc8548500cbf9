#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <type_traits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  void Say(const std::string& what) {
    if (log) log->push_back(id + ":" + what);
  }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

struct SceneTest : ::testing::Test {
  void SetUp() override { Time::Reset(); }
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;
  Recorder* Make(const std::string& id, GameObject* parent = nullptr) {
    Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject(id, parent);
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->id = id;
    return r;
  }
};
}  // namespace

TEST_F(SceneTest, HooksRunInFrameOrderWithStartBeforeFirstUpdate) {
  Make("a");
  scene.Tick(1.0f / 60.0f);
  std::vector<std::string> expected = {"a:Awake",       "a:OnEnable", "a:Start",
                                       "a:FixedUpdate", "a:Update",   "a:LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST_F(SceneTest, InactiveObjectsSkipHooksUntilActivated) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", &parent->gameObject());
  scene.Tick(1.0f / 60.0f);
  log.clear();
  parent->gameObject().SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "p:OnDisable"}));
  log.clear();
  scene.Tick(1.0f / 60.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child->isActiveAndEnabled());
  parent->gameObject().SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(SceneTest, MovingUnderAnInactiveParentSwitchesTheHooksLikeSetActive) {
  Recorder* hidden = Make("h");
  Recorder* shown = Make("s");
  Recorder* c = Make("c", &shown->gameObject());
  scene.Tick(1.0f / 60.0f);
  hidden->gameObject().SetActive(false);
  log.clear();
  c->transform().SetParent(&hidden->transform(), true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
  log.clear();
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"s:FixedUpdate", "s:Update", "s:LateUpdate"}));
  log.clear();
  c->transform().SetParent(nullptr, true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnEnable"}));
  log.clear();
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"s:FixedUpdate", "c:FixedUpdate", "s:Update", "c:Update",
                                           "s:LateUpdate", "c:LateUpdate"}));
}

TEST_F(SceneTest, AwakeDeferredUntilFirstActivation) {
  GameObject* o = scene.CreateGameObject("x");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  r->log = &log;
  r->id = "x";
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
}

TEST_F(SceneTest, RefTurnsNullOnDestroyAndMemoryGoesAtFrameEnd) {
  Recorder* r = Make("a");
  Ref<Recorder> ref = r;
  Ref<GameObject> obj = &r->gameObject();
  scene.Tick(1.0f / 60.0f);
  log.clear();
  Destroy(&r->gameObject());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(obj);
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable"}));
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(SceneTest, DelayedDestroyCountsGameTime) {
  Recorder* r = Make("a");
  Ref<GameObject> obj = &r->gameObject();
  Destroy(&r->gameObject(), 0.5f);
  for (int i = 0; i < 25; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_TRUE(obj);
  for (int i = 0; i < 10; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_FALSE(obj);
}

TEST_F(SceneTest, DelayedDestroysDueInOneFrameGoInTheOrderTheyWereAskedFor) {
  // Mixed delays, some due in the same frame, one object also destroyed early by hand and one
  // component on its own: each goes once, when due, those of a frame in call order.
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  Recorder* c = Make("c");
  Recorder* d = Make("d");
  Recorder* e = Make("e");
  Recorder* late = Make("late");
  scene.Tick(1.0f / 60.0f);
  Destroy(&a->gameObject(), 0.09f);
  Destroy(&b->gameObject(), 0.03f);
  Destroy(c, 0.06f);
  Destroy(&d->gameObject(), 0.02f);
  Destroy(&e->gameObject(), 0.08f);
  Destroy(&late->gameObject(), 2.0f);
  Destroy(&d->gameObject());
  log.clear();
  scene.Tick(0.1f);  // all but "late" are due at once
  std::vector<std::string> disabled;
  for (const std::string& line : log)
    if (line.ends_with(":OnDisable")) disabled.push_back(line);
  EXPECT_EQ(disabled, (std::vector<std::string>{"a:OnDisable", "b:OnDisable", "c:OnDisable", "e:OnDisable"}));
  log.clear();
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_TRUE(std::find(log.begin(), log.end(), "late:OnDisable") == log.end()) << "not due yet";
  for (int i = 0; i < 70; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "late:OnDisable"), 1);
}

TEST_F(SceneTest, LookupsUpAndDownTheHierarchy) {
  Recorder* root = Make("root");
  Recorder* mid = Make("mid", &root->gameObject());
  Recorder* leaf = Make("leaf", &mid->gameObject());
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), leaf);
  EXPECT_EQ(root->gameObject().FindChild("mid/leaf"), &leaf->gameObject());
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 3u);
  mid->gameObject().SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
  EXPECT_EQ(root->gameObject().FindChild("nope"), nullptr);
}

TEST_F(SceneTest, TransformParentingKeepsOrResetsWorldPlacement) {
  GameObject* a = scene.CreateGameObject("a");
  GameObject* b = scene.CreateGameObject("b");
  a->transform().SetPosition({10, 0});
  a->transform().SetRotation(90);
  b->transform().SetPosition({10, 5});
  b->transform().SetParent(&a->transform(), true);
  EXPECT_NEAR(b->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform().position().y, 5, 1e-4);
  EXPECT_NEAR(b->transform().localPosition().x, 5, 1e-4);  // a's +x points up the world
  GameObject* c = scene.CreateGameObject("c");
  c->transform().SetPosition({1, 0});
  c->transform().SetParent(&a->transform(), false);
  EXPECT_NEAR(c->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 1, 1e-4);
  EXPECT_NEAR(c->transform().up().x, -1, 1e-4);
  // A mirrored parent turns its children the other way.
  a->transform().SetRotation(0);
  a->transform().SetLocalScale({-1, 1});
  c->transform().SetLocalRotation(30);
  EXPECT_NEAR(c->transform().rotation(), -30, 1e-4);
  EXPECT_NEAR(c->transform().position().x, 9, 1e-4);
}

// Components that wait to start (made on an inactive object, or disabled) are not looked at
// while nothing changes, and still start on the very next step once their object is shown or
// they are enabled, however long they waited.
TEST_F(SceneTest, AWaitingComponentStartsOnTheStepAfterItBecomesReady) {
  Recorder* hiddenParent = Make("hp");
  Recorder* child = Make("c", &hiddenParent->gameObject());
  Recorder* hidden = Make("h");
  Recorder* disabled = Make("d");
  hiddenParent->gameObject().SetActive(false);
  hidden->gameObject().SetActive(false);
  disabled->SetEnabled(false);
  for (int i = 0; i < 20; ++i) scene.Tick(1.0f / 60.0f);
  auto started = [&](const std::string& id) {
    return std::count(log.begin(), log.end(), id + ":Start");
  };
  EXPECT_EQ(started("c") + started("h") + started("d"), 0);
  struct Step {
    const char* id;
    std::function<void()> ready;
  } steps[] = {{"h", [&] { hidden->gameObject().SetActive(true); }},
               {"d", [&] { disabled->SetEnabled(true); }},
               {"c", [&] { hiddenParent->gameObject().SetActive(true); }}};
  for (const Step& s : steps) {
    s.ready();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(started(s.id), 1) << s.id;
  }
  EXPECT_EQ(started("hp"), 1);
  (void)child;
}

namespace {
// Classes that have their hooks in different ways: only some of them, through a base class,
// privately, or through an overload set. The frame must call each hook each has, once a frame.
struct HookCounts : Component {
  int fixed = 0, update = 0, late = 0;
};
struct OnlyLate : HookCounts {
  void LateUpdate() override { ++late; }
};
struct BaseWithUpdate : HookCounts {
  void Update() override { ++update; }
};
struct InheritsUpdateAddsFixed : BaseWithUpdate {
  void FixedUpdate() override { ++fixed; }
};
struct PrivateHooks : HookCounts {
 private:
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++update; }
};
struct OverloadedUpdate : HookCounts {
  void Update() override { ++update; }
  void Update(int times) { update += times; }
};
}  // namespace

TEST_F(SceneTest, EveryHookAClassHasRunsEachFrameHoweverTheClassGotIt) {
  struct Case {
    HookCounts* c;
    int fixed, update, late;  // per frame
  };
  auto add = [&]<class T>(std::type_identity<T>) {
    Scene::BuildScope build(scene);
    return static_cast<HookCounts*>(scene.CreateGameObject("o")->AddComponent<T>());
  };
  const Case cases[] = {{add(std::type_identity<OnlyLate>{}), 0, 0, 1},
                        {add(std::type_identity<BaseWithUpdate>{}), 0, 1, 0},
                        {add(std::type_identity<InheritsUpdateAddsFixed>{}), 1, 1, 0},
                        {add(std::type_identity<PrivateHooks>{}), 1, 1, 0},
                        {add(std::type_identity<OverloadedUpdate>{}), 0, 1, 0}};
  const int frames = 5;
  for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
  for (const Case& k : cases) {
    EXPECT_EQ(k.c->fixed, k.fixed * frames);
    EXPECT_EQ(k.c->update, k.update * frames);
    EXPECT_EQ(k.c->late, k.late * frames);
  }
}

namespace {
struct StartProbe : Component {
  std::vector<std::string>* log = nullptr;
  std::function<void()> onStart;
  void Start() override {
    log->push_back(name());
    if (onStart) onStart();
  }
};
}  // namespace

// Start runs in the order the components were added: one that becomes ready during a pass
// starts in that pass when it comes later in that order, and in the next pass when it comes
// earlier. Components made during the pass start in it too.
TEST_F(SceneTest, ComponentsReadiedDuringAStartPassKeepTheOrderTheyWereAddedIn) {
  std::map<std::string, GameObject*> objects;
  auto probe = [&](const std::string& id, bool active) {
    GameObject* o = scene.CreateGameObject(id);
    o->SetActive(active);
    StartProbe* p = o->AddComponent<StartProbe>();
    p->log = &log;
    objects[id] = o;
    return p;
  };
  probe("w", false);
  StartProbe* a = probe("a", true);
  probe("x", false);
  StartProbe* y = probe("y", true);
  probe("v", false);
  a->onStart = [&] {
    for (const char* id : {"v", "x", "w"}) objects[id]->SetActive(true);
  };
  y->onStart = [&] {
    StartProbe* z = scene.CreateGameObject("z")->AddComponent<StartProbe>();
    z->log = &log;
  };
  scene.FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "x", "y", "v", "z"}));
  scene.FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "x", "y", "v", "z", "w"}));
  scene.FixedStep();
  EXPECT_EQ(log.size(), 6u);
}

// activeInHierarchy is kept rather than walked: after every kind of change, in any order, it
// must read what the walk up the parents reads (each active and not destroyed).
TEST_F(SceneTest, ActiveInHierarchyAlwaysReadsWhatTheParentsSay) {
  auto walked = [](const GameObject* o) {
    for (; o; o = o->parent())
      if (!o->activeSelf() || o->destroyed()) return false;
    return true;
  };
  std::mt19937 rng(3);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  std::vector<GameObject*> objects;  // every object made, until its memory goes
  for (int frame = 0; frame < 60; ++frame) {
    for (int change = 0; change < 12; ++change) {
      GameObject* o = objects.empty() ? nullptr : objects[pick(objects.size())];
      GameObject* other = objects.empty() ? nullptr : objects[pick(objects.size())];
      switch (objects.empty() ? 0 : pick(6)) {
        case 0:  // made under anything, even a hidden or destroyed parent
          objects.push_back(scene.CreateGameObject("o", pick(3) ? other : nullptr));
          break;
        case 1:
        case 2:
          o->SetActive(!o->activeSelf());
          break;
        case 3:
          o->transform().SetParent(pick(4) ? &other->transform() : nullptr, pick(2) == 0);
          break;
        case 4:
          if (pick(3) == 0) scene.Destroy(o);
          break;
        default:
          o->AddComponent<Recorder>();
          break;
      }
      for (GameObject* x : objects) ASSERT_EQ(x->activeInHierarchy(), walked(x)) << "frame " << frame;
    }
    scene.Tick(1.0f / 60.0f);
    const std::vector<GameObject*> live = scene.objects();
    std::erase_if(objects, [&](GameObject* x) { return std::find(live.begin(), live.end(), x) == live.end(); });
    for (GameObject* x : objects) ASSERT_EQ(x->activeInHierarchy(), walked(x)) << "after frame " << frame;
  }
}

// A destroyed object cannot leave its subtree before the end of the frame: moved under a live
// object it would be freed there while still listed as that object's child.
TEST_F(SceneTest, ADestroyedObjectKeepsItsParentUntilItIsFreed) {
  GameObject* doomed = scene.CreateGameObject("doomed");
  GameObject* child = scene.CreateGameObject("child", doomed);
  GameObject* keeper = scene.CreateGameObject("keeper");
  scene.Destroy(doomed);
  child->transform().SetParent(&keeper->transform());
  EXPECT_EQ(child->parent(), doomed);
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(keeper->transform().childCount(), 0);
  EXPECT_EQ(scene.objects(), std::vector<GameObject*>{keeper});
}
