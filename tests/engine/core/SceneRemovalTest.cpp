// Removing objects and components at the end of the frame: the frame loops, the counts and
// the lookups must read as if the removed had never been there, in the order things were
// added, however many removals came before.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Logs {
  std::vector<int> fixed, update, late;
  void clear() { fixed.clear(), update.clear(), late.clear(); }
};

struct Tagged : Component {
  Logs* logs = nullptr;
  int id = 0;
};
struct FixedOnly : Tagged {
  void FixedUpdate() override { logs->fixed.push_back(id); }
};
struct UpdateAndLate : Tagged {
  void Update() override { logs->update.push_back(id); }
  void LateUpdate() override { logs->late.push_back(id); }
};
struct Passive : Tagged {
  bool wantsUpdates() const override { return false; }
};
struct AllHooks : FixedOnly {
  void Update() override { logs->update.push_back(id); }
  void LateUpdate() override { logs->late.push_back(id); }
};

struct SceneRemovalTest : ::testing::Test {
  void SetUp() override { Time::Reset(); }
  Logs logs;
  Scene scene;
  void Frame() { scene.Tick(Time::fixedDeltaTime()); }
};

// What the test expects to exist, kept apart from the scene.
struct Model {
  struct Entry {
    int id;
    int kind;  // 0 FixedOnly, 1 UpdateAndLate, 2 Passive, 3 AllHooks
    GameObject* object;
    Component* component;
  };
  std::vector<Entry> components;  // in the order added
  std::vector<GameObject*> objects;  // in the order made
  std::map<GameObject*, GameObject*> parentOf;

  std::vector<int> Expected(bool (*has)(int kind)) const {
    std::vector<int> ids;
    for (const Entry& e : components)
      if (has(e.kind)) ids.push_back(e.id);
    return ids;
  }
  void RemoveObject(GameObject* o) {
    std::vector<GameObject*> gone{o};
    for (size_t i = 0; i < gone.size(); ++i)
      for (GameObject* x : objects)
        if (parentOf[x] == gone[i]) gone.push_back(x);
    std::erase_if(components, [&](const Entry& e) {
      return std::find(gone.begin(), gone.end(), e.object) != gone.end();
    });
    std::erase_if(objects, [&](GameObject* x) { return std::find(gone.begin(), gone.end(), x) != gone.end(); });
  }
};

bool HasFixed(int kind) { return kind == 0 || kind == 3; }
bool HasUpdate(int kind) { return kind == 1 || kind == 3; }
bool IsFixedOnly(int kind) { return kind == 0; }
bool IsAny(int) { return true; }
}  // namespace

// Hundreds of frames of objects and components made, destroyed whole, destroyed alone and
// added to, in every mix: each frame's hooks run for exactly the live components, in the order
// they were added, and the counts and type lookups agree.
TEST_F(SceneRemovalTest, EveryFrameRunsExactlyTheLiveComponentsInTheOrderAddedThroughLongChurn) {
  std::mt19937 rng(7);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  Model model;
  int nextId = 0;
  auto addComponent = [&](GameObject* o) {
    const int kind = static_cast<int>(pick(4));
    Tagged* t = kind == 0   ? static_cast<Tagged*>(o->AddComponent<FixedOnly>())
                : kind == 1 ? static_cast<Tagged*>(o->AddComponent<UpdateAndLate>())
                : kind == 2 ? static_cast<Tagged*>(o->AddComponent<Passive>())
                            : static_cast<Tagged*>(o->AddComponent<AllHooks>());
    t->logs = &logs;
    t->id = ++nextId;
    model.components.push_back({t->id, kind, o, t});
  };
  for (int frame = 0; frame < 400; ++frame) {
    // Grows for a while, then shrinks, so that the lists both fill and empty out.
    const bool growing = frame < 250;
    for (size_t n = pick(growing ? 5 : 2); n > 0; --n) {
      GameObject* parent = !model.objects.empty() && pick(3) == 0 ? model.objects[pick(model.objects.size())] : nullptr;
      GameObject* o = scene.CreateGameObject("o", parent);
      model.objects.push_back(o);
      model.parentOf[o] = parent;
      for (size_t k = 1 + pick(2); k > 0; --k) addComponent(o);
    }
    for (size_t n = pick(growing ? 3 : 6); n > 0 && !model.objects.empty(); --n) {
      GameObject* o = model.objects[pick(model.objects.size())];
      scene.Destroy(o);
      model.RemoveObject(o);
    }
    if (!model.components.empty() && pick(2) == 0) {
      const size_t i = pick(model.components.size());
      scene.Destroy(model.components[i].component);
      model.components.erase(model.components.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!model.objects.empty() && pick(2) == 0) addComponent(model.objects[pick(model.objects.size())]);

    logs.clear();
    Frame();
    ASSERT_EQ(logs.fixed, model.Expected(HasFixed)) << "frame " << frame;
    ASSERT_EQ(logs.update, model.Expected(HasUpdate)) << "frame " << frame;
    ASSERT_EQ(logs.late, model.Expected(HasUpdate)) << "frame " << frame;
    ASSERT_EQ(scene.objectCount(), model.objects.size()) << "frame " << frame;
    ASSERT_EQ(scene.componentCount(), model.components.size()) << "frame " << frame;
    std::vector<int> found;
    for (FixedOnly* f : scene.FindObjectsOfType<FixedOnly>())
      if (!dynamic_cast<AllHooks*>(f)) found.push_back(f->id);
    ASSERT_EQ(found, model.Expected(IsFixedOnly)) << "frame " << frame;
    found.clear();
    for (Tagged* t : scene.FindObjectsOfType<Tagged>()) found.push_back(t->id);
    ASSERT_EQ(found, model.Expected(IsAny)) << "frame " << frame;
    ASSERT_EQ(scene.objects(), model.objects) << "frame " << frame;
  }
  EXPECT_GT(nextId, 800);
}

// The same frame: one component of an object destroyed and another added to it; a component
// added to an object already destroyed. Nothing destroyed runs again,
// the new one runs from the next frame, and nothing freed is left in a list.
TEST_F(SceneRemovalTest, ComponentsDestroyedAndAddedInTheSameFrameGoAndComeCleanly) {
  GameObject* keeper = scene.CreateGameObject("keeper");
  auto* old = keeper->AddComponent<AllHooks>();
  old->logs = &logs;
  old->id = 1;
  GameObject* doomed = scene.CreateGameObject("doomed");
  auto* doomedHook = doomed->AddComponent<FixedOnly>();
  doomedHook->logs = &logs;
  doomedHook->id = 2;
  Frame();

  scene.Destroy(old);
  auto* fresh = keeper->AddComponent<AllHooks>();
  fresh->logs = &logs;
  fresh->id = 3;
  scene.Destroy(doomed);
  auto* late = doomed->AddComponent<AllHooks>();  // onto an object already gone
  late->logs = &logs;
  late->id = 4;
  logs.clear();
  Frame();
  EXPECT_EQ(logs.fixed, std::vector<int>{3});
  EXPECT_EQ(logs.update, std::vector<int>{3});
  ASSERT_EQ(keeper->components().size(), 1u);
  EXPECT_EQ(keeper->components()[0].get(), fresh);
  EXPECT_EQ(scene.componentCount(), 1u);
  EXPECT_EQ(scene.FindObjectsOfType<AllHooks>(), std::vector<AllHooks*>{fresh});

  logs.clear();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(logs.fixed, (std::vector<int>{3, 3, 3}));
}
