#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ChildComponents.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Classes laid out so that the interfaces sit at different offsets inside different components:
// a lookup that kept one answer per target type instead of one per component class would hand
// out a pointer into the wrong place.
struct INamed {
  virtual ~INamed() = default;
  virtual std::string Who() const = 0;
};
struct ICounted {
  virtual ~ICounted() = default;
  virtual int Count() const = 0;
};
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {1, 2, 3};
};

struct Plain : Component {};
struct Named : Component, INamed {
  std::string Who() const override { return "named:" + name(); }
};
struct PaddedBoth : Component, Padding, ICounted, INamed {
  int n = 7;
  int Count() const override { return n; }
  std::string Who() const override { return "padded:" + name(); }
};
struct DerivedNamed : Named {
  std::string Who() const override { return "derived:" + name(); }
};
// INamed twice over: dynamic_cast finds no single INamed, and neither may the lookup.
struct LeftNamed : INamed {
  std::string Who() const override { return "left"; }
};
struct RightNamed : INamed {
  std::string Who() const override { return "right"; }
};
struct TwiceNamed : Component, LeftNamed, RightNamed {};

template <class T>
T* SlowCast(Component* c) {
  return dynamic_cast<T*>(c);
}

struct ComponentLookupTest : ::testing::Test {
  void SetUp() override { Time::Reset(); }
  Scene scene;
  std::vector<Component*> all;

  template <class C>
  C* Add(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateGameObject(name, parent);
    C* c = o->AddComponent<C>();
    all.push_back(c);
    return c;
  }
  void Build() {
    // Two of each class, so the second of a class reads the answer the first one left.
    for (int copy = 0; copy < 2; ++copy) {
      const std::string k = std::to_string(copy);
      GameObject* root = &Add<Plain>("plain" + k)->gameObject();
      Add<Named>("named" + k, root);
      Add<PaddedBoth>("padded" + k, root);
      Add<DerivedNamed>("derived" + k, root);
      Add<TwiceNamed>("twice" + k, root);
    }
  }
};

// Each lookup type asked of every component, twice over: the answers match dynamic_cast's, and
// calls through the pointer reach the right object.
TEST_F(ComponentLookupTest, EveryLookupAnswersAsDynamicCastForEveryClassAndEveryCopy) {
  Build();
  for (int round = 0; round < 2; ++round)
    for (Component* c : all) {
      SCOPED_TRACE(c->name() + " round " + std::to_string(round));
      GameObject& o = c->gameObject();
      EXPECT_EQ(o.GetComponent<INamed>(), SlowCast<INamed>(c));
      EXPECT_EQ(o.GetComponent<ICounted>(), SlowCast<ICounted>(c));
      EXPECT_EQ(o.GetComponent<Named>(), SlowCast<Named>(c));
      EXPECT_EQ(o.GetComponent<DerivedNamed>(), SlowCast<DerivedNamed>(c));
      EXPECT_EQ(o.GetComponent<Padding>(), SlowCast<Padding>(c));
      EXPECT_EQ(o.GetComponent<Component>(), c);
      if (INamed* n = o.GetComponent<INamed>()) {
        EXPECT_NE(n->Who().find(c->name()), std::string::npos);
      }
      if (ICounted* n = o.GetComponent<ICounted>()) {
        EXPECT_EQ(n->Count(), 7);
      }
    }
  EXPECT_EQ(all[4]->gameObject().GetComponent<INamed>(), nullptr);  // TwiceNamed: ambiguous
}

TEST_F(ComponentLookupTest, HierarchyAndSceneLookupsFindEachMatchOnce) {
  Build();
  GameObject& root = all[0]->gameObject();
  std::vector<std::string> names;
  for (INamed* n : root.GetComponentsInChildren<INamed>()) names.push_back(n->Who());
  EXPECT_EQ(names, (std::vector<std::string>{"named:named0", "padded:padded0", "derived:derived0"}));
  EXPECT_EQ(root.GetComponentsInChildren<ICounted>().size(), 1u);
  // Across the classes that are INamed, in the order the components were added.
  std::vector<std::string> inScene;
  for (INamed* n : scene.FindObjectsOfType<INamed>()) inScene.push_back(n->Who());
  EXPECT_EQ(inScene, (std::vector<std::string>{"named:named0", "padded:padded0", "derived:derived0",
                                               "named:named1", "padded:padded1", "derived:derived1"}));
  EXPECT_EQ(scene.FindObjectOfType<ICounted>()->Count(), 7);
  EXPECT_EQ(scene.FindObjectOfType<INamed>()->Who(), "named:named0");
  all[0]->gameObject().SetActive(false);  // the first tree: named0, padded0 and derived0 hidden
  EXPECT_EQ(scene.FindObjectOfType<INamed>()->Who(), "named:named1");
  EXPECT_EQ(scene.FindObjectsOfType<INamed>().size(), 3u);
  all[0]->gameObject().SetActive(true);
  // A destroyed component is no longer found, through the table or not.
  Destroy(all[2]);
  EXPECT_EQ(root.GetComponentsInChildren<ICounted>().size(), 0u);
  EXPECT_EQ(all[7]->gameObject().GetComponent<ICounted>()->Count(), 7);
  EXPECT_EQ(scene.FindObjectOfType<ICounted>(), all[7]->gameObject().GetComponent<ICounted>());
  Destroy(all[1]);  // named0
  scene.Tick(1.0f / 60.0f);  // the removals are flushed
  EXPECT_EQ(scene.FindObjectOfType<INamed>()->Who(), "derived:derived0");
  EXPECT_EQ(scene.FindObjectsOfType<INamed>().size(), 4u);
}

}  // namespace

namespace {

struct Tagged : Component {
  bool wantsUpdates() const override { return false; }
};

// A small tree: root with children a and b, a with a child a1; a Tagged on each. Each change a
// children lookup can see is made in turn, and the kept list must always read as a fresh lookup.
TEST(ChildComponentsTest, TheKeptListReadsAsAFreshLookupAfterEveryKindOfChange) {
  Time::Reset();
  Scene scene;
  GameObject* root = scene.CreateGameObject("root");
  GameObject* a = scene.CreateGameObject("a", root);
  GameObject* b = scene.CreateGameObject("b", root);
  GameObject* a1 = scene.CreateGameObject("a1", a);
  GameObject* outside = scene.CreateGameObject("outside");
  for (GameObject* o : {root, a, b, a1, outside}) o->AddComponent<Tagged>();
  ChildComponents<Tagged> kept;
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"a component added deep down", [&] { a1->AddComponent<Tagged>(); }},
      {"a child hidden", [&] { a->SetActive(false); }},
      {"a child shown", [&] { a->SetActive(true); }},
      {"an object moved in", [&] { outside->transform().SetParent(&b->transform()); }},
      {"siblings reordered", [&] { b->transform().SetAsFirstSibling(); }},
      {"an object moved out", [&] { a1->transform().SetParent(nullptr); }},
      {"a component destroyed", [&] { Destroy(b->GetComponent<Tagged>()); }},
      {"a child destroyed", [&] { Destroy(outside); }},
      {"the frame's removals", [&] { scene.Tick(1.0f / 60.0f); }},
      {"an object made under the root", [&] { scene.CreateGameObject("c", root)->AddComponent<Tagged>(); }},
  };
  for (const Change& c : changes) {
    c.make();
    EXPECT_EQ(kept.Of(*root), root->GetComponentsInChildren<Tagged>()) << "after " << c.what;
    EXPECT_EQ(kept.Of(*root), root->GetComponentsInChildren<Tagged>()) << "read again after " << c.what;
  }
  root->SetActive(false);
  EXPECT_TRUE(kept.Of(*root).empty());
  root->SetActive(true);
  EXPECT_EQ(kept.Of(*root), root->GetComponentsInChildren<Tagged>());
}

}  // namespace
