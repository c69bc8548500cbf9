/*
 * Drives a virtual camera that frames a weighted group of targets and reads the result from the
 * real camera. Tests fill the group through the fixture, tick the scene and then check the
 * camera's position, field of view or visible area. Changes to targets or rig settings show up on
 * the camera only after a frame has run, so a tick stands between a change and its check. Damping
 * runs on scaled game time and shakes on unscaled time, which is why the two are tested apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ImpulseChannel.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/TargetGroup.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A camera, a target group and a virtual camera framing it, undamped unless a test says so.
struct CameraRigScene : ::testing::Test {
  void SetUp() override {
    // Time is global and outlives the scene, so a clock or time scale left by an earlier test has
    // to go before anything is built.
    Time::Reset();
    Scene::BuildScope build(scene);
    camera = scene.CreateGameObject("Main Camera")->AddComponent<Camera>();
    camera->SetPixelSize(1920, 1080);
    group = scene.CreateGameObject("Targets")->AddComponent<CameraTargetGroup>();
    rig = scene.CreateGameObject("Rig")->AddComponent<VirtualCamera>();
    rig->follow = group;
    // Without damping one frame is enough to reach the final framing, which the exact checks rely
    // on.
    rig->damping = 0.0f;
    rig->minimumFOV = 20.0f;
    rig->maximumFOV = 100.0f;
  }
  GameObject* Target(Vector2 at, float weight, float radius) {
    GameObject* o = scene.CreateGameObject("target");
    o->transform().SetPosition(at);
    group->AddMember(o, weight, radius);
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  // The view is an axis-aligned rectangle, so if two opposite corners of the square around the
  // circle are inside, the whole circle is.
  bool InView(Vector2 p, float radius) const {
    Bounds2D view = camera->visibleWorldRect();
    return view.Contains(p - Vector2{radius, radius}) && view.Contains(p + Vector2{radius, radius});
  }

  // The scene owns the objects behind the three pointers below, which are valid only while it
  // lives.
  Scene scene;
  Camera* camera = nullptr;
  CameraTargetGroup* group = nullptr;
  VirtualCamera* rig = nullptr;
};
}  // namespace

TEST_F(CameraRigScene, FramingKeepsEveryTargetAndItsRadiusInView) {
  struct Case {
    const char* name;
    float screenX, screenY;
    std::vector<std::pair<Vector2, float>> targets;  // position, radius
  };
  const Case cases[] = {
      {"centred pair", 0.5f, 0.5f, {{{0, 0}, 40}, {{250, 30}, 40}}},
      {"weapon choice view", 0.19f, 0.6f, {{{-100, 20}, 20}, {{60, -40}, 30}}},
      {"tall spread", 0.5f, 0.6f, {{{0, -120}, 10}, {{10, 150}, 10}, {{-40, 0}, 25}}},
      {"wide spread", 0.5f, 0.5f, {{{-250, 0}, 40}, {{250, 10}, 40}, {{0, 0}, 40}}},
  };
  for (const Case& c : cases) {
    // Empties the group only. The target objects of the previous case stay in the scene but no
    // longer affect the framing.
    group->targets.clear();
    rig->screenX = c.screenX;
    rig->screenY = c.screenY;
    for (auto& [p, r] : c.targets) Target(p, 1.0f, r);
    rig->SnapToTargets();
    Frames(1);
    // Both limits are excluded strictly: a clamped zoom would mean that the limit, not the
    // targets, decided the view.
    EXPECT_GT(camera->fieldOfView, rig->minimumFOV) << c.name;
    EXPECT_LT(camera->fieldOfView, rig->maximumFOV) << c.name;
    for (auto& [p, r] : c.targets) EXPECT_TRUE(InView(p, r)) << c.name << " target at " << p.x << "," << p.y;
  }
}

TEST_F(CameraRigScene, FieldOfViewStaysWithinItsLimits) {
  GameObject* a = Target({0, 0}, 1.0f, 1.0f);
  GameObject* b = Target({1, 0}, 1.0f, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);  // a tiny group: fully zoomed in
  // At 100 degrees the view is about 2*200*tan(50 deg) = 477 high and 847 wide, far short of 5000.
  b->transform().SetPosition({5000, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 100.0f);  // too wide to fit: as wide as allowed
  rig->maximumFOV = 60.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  (void)a;
}

TEST_F(CameraRigScene, ScreenPositionPlacesTheGroupCentreOffCentre) {
  // With a single target the group centre is exactly its position.
  Target({100, 50}, 1.0f, 30.0f);
  struct Case {
    float x, y;
  };
  for (Case c : {Case{0.5f, 0.5f}, Case{0.19f, 0.6f}, Case{0.8f, 0.3f}}) {
    rig->screenX = c.x;
    rig->screenY = c.y;
    Frames(1);
    Vector2 viewport = camera->WorldToViewportPoint({100, 50});
    EXPECT_NEAR(viewport.x, c.x, 1e-3f);
    // Viewport y counts from the bottom, so screenY 0.6 is expected at 0.4.
    EXPECT_NEAR(viewport.y, 1.0f - c.y, 1e-3f);  // screen fractions count from the top
  }
}

TEST_F(CameraRigScene, WeightZeroAndDestroyedTargetsAreIgnored) {
  Target({0, 0}, 1.0f, 40.0f);
  Target({80, 0}, 1.0f, 40.0f);
  // This frame records the framing of the two real targets, which the extra members must leave
  // unchanged.
  Frames(1);
  Vector2 pos = camera->transform().position();
  float fov = camera->fieldOfView;

  Target({2000, -900}, 0.0f, 40.0f);
  GameObject* gone = Target({-1500, 700}, 1.0f, 40.0f);
  // The destroyed target's entry stays in the group until RemoveMissing drops it, so the next
  // frame has to skip it.
  Destroy(gone);
  Frames(1);
  EXPECT_NEAR(camera->transform().position().x, pos.x, 1e-3f);
  EXPECT_NEAR(camera->transform().position().y, pos.y, 1e-3f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
  EXPECT_EQ(group->RemoveMissing(), 1);
  // Four members less the destroyed one. The weight-zero member still exists and is kept.
  EXPECT_EQ(group->targets.size(), 3u);
}

TEST_F(CameraRigScene, AHeavyAnchorDominatesLightTargets) {
  GameObject* anchor = Target({0, 0}, 100.0f, 80.0f);
  Target({150, 0}, 1.0f, 40.0f);
  Frames(1);
  // (100*0 + 1*150) / 101 is about 1.49.
  EXPECT_NEAR(group->WeightedCenter().x, 150.0f / 101.0f, 1e-3f);
  EXPECT_NEAR(camera->transform().position().x, 0.0f, 3.0f);
  // Index 0 is the anchor, since it was added first.
  group->targets[0].weight = 0.0f;  // overview off: the light target is framed alone
  Frames(1);
  EXPECT_NEAR(camera->transform().position().x, 150.0f, 1e-3f);
  (void)anchor;
}

TEST_F(CameraRigScene, DampingFollowsGraduallyOnGameTime) {
  GameObject* t = Target({0, 0}, 1.0f, 40.0f);
  // Runs undamped, so the camera starts exactly on the target before damping is switched on.
  Frames(1);
  rig->damping = 0.3f;
  t->transform().SetPosition({200, 0});
  Frames(1);
  float x = camera->transform().position().x;
  EXPECT_GT(x, 0.0f);
  // One damped frame must cover less than a tenth of the 200 units.
  EXPECT_LT(x, 20.0f);
  Time::SetTimeScale(0.0f);  // paused: the camera holds
  Frames(30);
  EXPECT_FLOAT_EQ(camera->transform().position().x, x);
  Time::SetTimeScale(1.0f);
  // 180 frames are three seconds, ten times the damping value, enough to close the gap to half a
  // unit.
  Frames(180);
  EXPECT_NEAR(camera->transform().position().x, 200.0f, 0.5f);
}

TEST_F(CameraRigScene, AnImpulseShakesTheCameraAndDiesAwayToNothing) {
  Target({0, 0}, 1.0f, 40.0f);
  ImpulseSource* impulse = scene.CreateGameObject("Shaker")->AddComponent<ImpulseSource>();
  impulse->amplitudeGain = 2.0f;
  impulse->duration = 0.5f;
  // The camera must have settled on the target before its rest position is taken.
  Frames(1);
  Vector2 rest = camera->transform().position();

  impulse->GenerateImpulse();
  float biggest = 0.0f;
  // Twelve frames are 0.2 s, well inside the 0.5 s shake.
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    Vector2 d = camera->transform().position() - rest;
    biggest = std::max({biggest, std::fabs(d.x), std::fabs(d.y)});
  }
  EXPECT_GT(biggest, 1.0f);
  EXPECT_LE(biggest, 2.0f * ImpulseChannel::kUnitAmplitude * 1.01f);  // per axis
  // 42 frames in all make 0.7 s, past the end of the shake. The position must then equal rest
  // exactly, so no shake offset may accumulate in it.
  Frames(30);
  EXPECT_EQ(camera->transform().position(), rest);
  EXPECT_EQ(scene.System<ImpulseChannel>().ActiveCount(Time::unscaledTime()), 0);
}

TEST_F(CameraRigScene, ShakeRunsOnRealTimeAndEnvelopeOnlyShrinks) {
  Scene::BuildScope build(scene);
  ImpulseChannel& channel = scene.System<ImpulseChannel>();
  channel.Add(4.0f, 10.0f, 1.0f);
  // Starts huge so that the first slice has nothing to exceed.
  float lastPeak = 1e9f;
  // The largest offset in each tenth of the shake never grows.
  for (int slice = 0; slice < 10; ++slice) {
    // Each slice is sampled every millisecond: slice 3 covers 0.300 to 0.399 s.
    float peak = 0.0f;
    for (int i = 0; i < 100; ++i)
      peak = std::max(peak, channel.OffsetAt(slice * 0.1 + i * 0.001).magnitude());
    // The slack of 5 % allows for samples that miss the very top of a swing.
    EXPECT_LE(peak, lastPeak * 1.05f + 1e-4f) << "slice " << slice;
    lastPeak = peak;
  }
  // The shake is already over at the instant its duration ends.
  EXPECT_EQ(channel.OffsetAt(1.0), Vector2{});
  EXPECT_EQ(channel.OffsetAt(5.0), Vector2{});
}
