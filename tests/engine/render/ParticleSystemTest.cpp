/*
 * Drives particle effects through fixed 60 Hz scene ticks and checks their emission, motion,
 * appearance, play state and clean-up against values worked out by hand. Make builds an effect
 * with quiet settings, lets the test's lambda change them, and wakes it on return; Run then
 * advances the whole scene, and the test reads the particles back as copies in a vector. Tests
 * that need exact particles turn off play on awake and place them with Emit or SetParticles, so
 * automatic emission adds none of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleCollisionWorld.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct ParticleTest : ::testing::Test {
  Scene scene;
  void SetUp() override {
    // Clock and random state are shared by the whole program, so both are set before each test;
    // the fixed seed keeps random picks repeatable from run to run.
    Time::Reset();
    Random::InitState(7);
  }
  // An effect set up by `setup` before it wakes (as a template builder would).
  template <class F>
  ParticleSystem* Make(F setup, GameObject* parent = nullptr) {
    // The scope lasts until Make returns, so a playOnAwake set by the lambda is in place when the
    // effect wakes. The defaults below are written before setup runs, so the lambda can override
    // them: no emission, no speed, and a life long enough that particles don't expire during a
    // test by accident.
    Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject("fx", parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 100.0f;
    ps->main.startSpeed = 0.0f;
    ps->emission.rateOverTime = 0.0f;
    setup(*ps);
    return ps;
  }
  void Run(float seconds) {
    // Rounds to the nearest whole frame, since the float division may land just under the true
    // count and a plain cast would then drop a frame. Half a second gives 30 ticks.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.Tick(kFrame);
  }
};
}  // namespace

TEST_F(ParticleTest, RateEmitsThatManyPerSecondForTheDuration) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.duration = 1.0f;
    p.main.looping = false;
    p.emission.rateOverTime = 50.0f;
  });
  EXPECT_TRUE(ps->isPlaying());  // play on awake
  Run(0.5f);
  EXPECT_NEAR(ps->particleCount(), 25, 1);
  Run(1.0f);
  // 1.5 s have passed but emission ended at the 1 s duration, so the total is 50 and not 75.
  EXPECT_NEAR(ps->particleCount(), 50, 1);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its particles still live
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesForEachCycleAndAgainEachLoop) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.duration = 1.0f;
    // Five particles at 0.1 s, repeated for three cycles 0.2 s apart, fire at 0.1, 0.3 and 0.5 s
    // for 15 in all. The next loop starts at 1 s, so its first burst comes at 1.1 s and makes 20.
    p.emission.bursts = {ParticleBurst{0.1f, 5.0f, 3, 0.2f, 1.0f}};
  });
  struct Step {
    float until;
    int count;
  };
  float t = 0;
  for (Step s :
       {Step{0.05f, 0}, Step{0.15f, 5}, Step{0.35f, 10}, Step{0.55f, 15}, Step{0.95f, 15}, Step{1.15f, 20}}) {
    // Runs only the time since the last check, as the steps hold absolute times.
    Run(s.until - t);
    t = s.until;
    EXPECT_EQ(ps->particleCount(), s.count) << "at " << t << " s";
  }
}

TEST_F(ParticleTest, EndlessBurstCyclesRepeatThroughTheDuration) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.duration = 1.0f;
    p.main.looping = false;
    // A cycle count of 0 repeats the burst until the duration ends. A firing at exactly 1 s would
    // make 10, so the end of the duration is left out.
    p.emission.bursts = {ParticleBurst{0.0f, 2.0f, 0, 0.25f, 1.0f}};
  });
  Run(2.0f);
  EXPECT_EQ(ps->particleCount(), 8);  // at 0, 0.25, 0.5 and 0.75 s
}

TEST_F(ParticleTest, EmitUsesTheOverridesAndTheCap) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.playOnAwake = false;
    p.main.maxParticles = 10;
    p.main.simulationSpace = ParticleSystemSimulationSpace::World;
    p.main.startColor = Color::red();
    p.shape.shapeType = ParticleSystemShapeType::Box;
    p.shape.position = {0, 30};
    // A box of zero size leaves a single spawn point, the shape's offset, so the positions below
    // can be given exactly.
    p.shape.scale = {0, 0};
  });
  ps->transform().SetPosition({100, 0});
  ParticleEmitParams params;
  params.position = Vector2{5, 6};
  params.velocity = Vector2{1, 2};
  params.startSize = 3.0f;
  params.startLifetime = 2.0f;
  ps->Emit(params, 1);
  params.applyShapeToPosition = true;
  ps->Emit(params, 1);
  ps->Emit(1);
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].position, Vector2(5, 6));
  EXPECT_EQ(parts[0].velocity, Vector2(1, 2));
  EXPECT_EQ(parts[0].startSize, 3.0f);
  EXPECT_EQ(parts[0].startLifetime, 2.0f);
  EXPECT_EQ(parts[0].startColor, Color::red());    // not overridden
  EXPECT_EQ(parts[1].position, Vector2(5, 36));    // plus the shape's offset
  EXPECT_EQ(parts[2].position, Vector2(100, 30));  // from the shape, in the world
  // Three particles are alive already, so only 7 of these 25 fit under the cap of 10; the rest are
  // dropped without an error.
  ps->Emit(25);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_FALSE(ps->isPlaying());  // Emit does not start emission
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirCurvesOverLife) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.playOnAwake = false;
    p.main.startLifetime = 1.0f;
    p.main.startSize = 4.0f;
    p.main.startColor = Color(1, 1, 1, 1);
    p.colorOverLifetime.enabled = true;
    p.colorOverLifetime.color = Gradient::Between(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    p.sizeOverLifetime.enabled = true;
    p.sizeOverLifetime.size = MinMaxCurve::Linear(1.0f, 0.5f);
  });
  ps->Emit(1);
  Run(0.5f);
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_NEAR(parts[0].normalizedAge(), 0.5f, 0.02f);
  Color c = ps->CurrentColor(parts[0]);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  EXPECT_NEAR(c.b, 0.5f, 0.02f);
  EXPECT_NEAR(c.a, 0.5f, 0.02f);
  // Halfway through life the size curve has gone from 1 to 0.75, and it multiplies the start size:
  // 4 * 0.75 = 3.
  EXPECT_NEAR(ps->CurrentSize(parts[0]), 3.0f, 0.05f);
  Run(0.55f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, StopEmittingLetsParticlesLiveOutThenTheStopActionRuns) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.startLifetime = 0.5f;
    p.emission.rateOverTime = 60.0f;
    p.main.stopAction = ParticleSystemStopAction::Destroy;
  });
  // The Ref turns false once the object is destroyed, which a raw pointer can't show. After the
  // last Run, ps must not be used.
  Ref<GameObject> obj(&ps->gameObject());
  Run(0.25f);
  int alive = ps->particleCount();
  EXPECT_GT(alive, 10);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  Run(0.1f);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_LE(ps->particleCount(), alive);
  // With the 0.1 s above this makes 0.6 s since Stop, longer than the 0.5 s lifetime, so even the
  // youngest particle has died.
  Run(0.5f);
  EXPECT_FALSE(obj);  // finished: destroyed
}

TEST_F(ParticleTest, StopAndClearEndsAtOnceAndDisableActionDeactivates) {
  auto* ps = Make([](ParticleSystem& p) {
    p.emission.rateOverTime = 60.0f;
    p.main.stopAction = ParticleSystemStopAction::Disable;
  });
  Run(0.2f);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  // The stop action is checked after a frame has run. Disable keeps the object, so ps can still be
  // read here, unlike after Destroy.
  Run(kFrame);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->gameObject().activeSelf());
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumesWithChildren) {
  auto* parent = Make([](ParticleSystem& p) {
    p.main.startSpeed = 10.0f;
    p.emission.rateOverTime = 30.0f;
  });
  auto* child = Make(
      [](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.emission.rateOverTime = 30.0f;
      },
      &parent->gameObject());
  EXPECT_FALSE(child->isPlaying());
  parent->Play();  // already playing itself; starts the child
  EXPECT_TRUE(child->isPlaying());
  Run(0.5f);
  parent->Pause();
  std::vector<Particle> before, after;
  parent->GetParticles(before);
  int childCount = child->particleCount();
  Run(0.5f);
  parent->GetParticles(after);
  ASSERT_EQ(before.size(), after.size());
  // At speed 10 a particle would travel 5 units in this half second, so equal positions show that
  // motion stopped as well as emission. The child's particles have no speed, so only their count
  // is compared.
  EXPECT_EQ(before.back().position, after.back().position);
  EXPECT_EQ(child->particleCount(), childCount);
  parent->Play();
  Run(0.2f);
  EXPECT_GT(parent->particleCount(), static_cast<int>(before.size()));
  EXPECT_GT(child->particleCount(), childCount);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheObjectWorldOnesStay) {
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    auto* ps = Make([space](ParticleSystem& p) {
      p.main.playOnAwake = false;
      p.main.simulationSpace = space;
      // With the shape off the particle starts at the origin of its space, so the later move of
      // the object is the only source of an offset.
      p.shape.enabled = false;
    });
    ps->Emit(1);
    ps->transform().SetPosition({50, 0});
    std::vector<Particle> parts;
    ps->GetParticles(parts);
    Vector2 world = ps->ToWorld(parts[0].position);
    EXPECT_NEAR(world.x, space == ParticleSystemSimulationSpace::Local ? 50.0f : 0.0f, 1e-4f);
  }
}

TEST_F(ParticleTest, GravityAndDragShapeTheFlight) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.playOnAwake = false;
    p.main.simulationSpace = ParticleSystemSimulationSpace::World;
    p.main.gravityModifier = 1.0f;
  });
  ParticleEmitParams up;
  up.velocity = Vector2{0, 98.1f};
  ps->Emit(up, 1);
  Run(1.0f);  // thrown up at g for a second: back near its start with the speed reversed
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  // Gravity takes 98.1 from the upward speed in one second, leaving about 0 at a height of 98.1 -
  // 49.05 = 49.05. The tolerances leave room for the error of stepping frame by frame.
  EXPECT_NEAR(parts[0].velocity.y, -98.1f + 98.1f, 0.5f);
  EXPECT_NEAR(parts[0].position.y, 49.05f, 1.5f);
  auto* slow = Make([](ParticleSystem& p) {
    p.main.playOnAwake = false;
    p.limitVelocityOverLifetime.enabled = true;
    p.limitVelocityOverLifetime.drag = 1.0f;
  });
  ParticleEmitParams side;
  side.velocity = Vector2{100, 0};
  slow->Emit(side, 1);
  Run(0.5f);
  slow->GetParticles(parts);
  // Drag takes a share of drag * frame time from the speed each tick, so 30 ticks leave 100 * (59
  // / 60)^30, about 60.4.
  EXPECT_NEAR(parts[0].velocity.x, 100 * std::pow(1 - kFrame, 30.0f), 0.5f);
}

// The gravity modifier scales the pull per particle: a constant for all, a random pick between
// two constants kept for life, or a curve over the particle's age.
TEST_F(ParticleTest, TheGravityModifierScalesThePullByItsKind) {
  struct Case {
    const char* name;
    MinMaxCurve modifier;
    float meanScale;  // the modifier's mean over the first half of life, for a seed of 0.25
  };
  // The two constants give 0 + 0.25 * 2 = 0.5 for the seed used. The linear curve climbs from 0 to
  // 1 in the first half of life, a mean of 0.5, and the last curve is flat at 0 until then.
  const Case cases[] = {
      {"constant", MinMaxCurve(0.5f), 0.5f},
      {"two constants", MinMaxCurve(0.0f, 2.0f), 0.5f},
      {"curve", MinMaxCurve::Linear(0.0f, 2.0f), 0.5f},
      {"curve rising late", MinMaxCurve::Curve({{0, 0}, {0.5f, 0}, {1, 4}}), 0.0f},
  };
  for (const Case& c : cases) {
    auto* ps = Make([&c](ParticleSystem& p) {
      p.main.playOnAwake = false;
      p.main.startLifetime = 1.0f;
      p.main.simulationSpace = ParticleSystemSimulationSpace::World;
      p.main.gravityModifier = c.modifier;
    });
    // The particle is made by hand because the pick between two constants depends on its seed,
    // which must be 0.25 for the table to hold.
    Particle p;
    p.startLifetime = p.remainingLifetime = 1.0f;
    p.randomSeed = 0.25f;
    ps->SetParticles({p});
    Run(0.5f);
    std::vector<Particle> parts;
    ps->GetParticles(parts);
    ASSERT_EQ(parts.size(), 1u) << c.name;
    EXPECT_NEAR(parts[0].velocity.y, ParticleCollisionSystem::kDefaultGravity.y * 0.5f * c.meanScale, 1.5f)
        << c.name;
  }
}

TEST_F(ParticleTest, ShapesPlaceAndAimParticlesWithinTheirBounds) {
  struct Case {
    ParticleSystemShapeType type;
    float maxAngleFromUp;  // degrees between +y and the direction
  };
  for (Case c : {Case{ParticleSystemShapeType::Cone, 25.0f}, Case{ParticleSystemShapeType::Edge, 0.0f},
                 Case{ParticleSystemShapeType::Box, 0.0f}, Case{ParticleSystemShapeType::Circle, 180.0f}}) {
    auto* ps = Make([c](ParticleSystem& p) {
      p.main.playOnAwake = false;
      // The direction is read from the velocity, so the speed can't be zero.
      p.main.startSpeed = 1.0f;
      p.shape.shapeType = c.type;
      p.shape.radius = 5.0f;
      p.shape.scale = {4, 2};
      p.shape.rotation = 0;
    });
    ps->Emit(200);
    std::vector<Particle> parts;
    ps->GetParticles(parts);
    for (const Particle& p : parts) {
      EXPECT_LE(Vector2::Angle({0, 1}, p.velocity), c.maxAngleFromUp + 0.01f);
      if (c.type == ParticleSystemShapeType::Box) {
        // The box is centred on the origin, so a scale of 4 by 2 reaches 2 units sideways and 1 up
        // or down.
        EXPECT_LE(std::fabs(p.position.x), 2.0f);
        EXPECT_LE(std::fabs(p.position.y), 1.0f);
      } else {
        // A loose bound shared by the other shapes: the radius of 5 stretched by the x scale of 4.
        EXPECT_LE(std::fabs(p.position.x), 5.0f * 4 + 1e-3f);
      }
    }
  }
}

// The shape's turn and offset apply to where particles start and where they head: an edge
// turned a quarter to the left stands upright beside its offset and emits along -x.
TEST_F(ParticleTest, TheShapesTurnAndOffsetPlaceAndAimEveryParticleOfABurst) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.playOnAwake = false;
    p.main.startSpeed = 3.0f;
    p.shape.shapeType = ParticleSystemShapeType::Edge;
    p.shape.radius = 5.0f;
    p.shape.rotation = 90.0f;
    p.shape.position = {10, 0};
  });
  ps->Emit(50);
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  ASSERT_EQ(parts.size(), 50u);
  // Up turned a quarter to the left is (-1, 0), so every particle should move at (-3, 0).
  const Vector2 heading = RotateVector({0, 1}, 90.0f) * 3.0f;
  float lowest = 0, highest = 0;
  for (const Particle& p : parts) {
    EXPECT_EQ(p.velocity, heading);
    EXPECT_NEAR(p.position.x, 10.0f, 1e-3f);
    EXPECT_LE(std::fabs(p.position.y), 5.0f + 1e-3f);
    lowest = std::min(lowest, p.position.y);
    highest = std::max(highest, p.position.y);
  }
  // The edge runs from -5 to 5 in y. Particles bunched at the centre would pass the bounds in the
  // loop, so both ends are checked for spread.
  EXPECT_LT(lowest, -2.0f) << "spread along the whole upright edge";
  EXPECT_GT(highest, 2.0f);
}

// A removed effect's memory is handed to the next effect made: nothing of the old one (its
// modules, particles, play state, burst count or stop callback) is found in the new one.
TEST_F(ParticleTest, AnEffectMadeWhereARemovedOneLivedStartsFresh) {
  int stopped = 0;
  auto* old = Make([&](ParticleSystem& p) {
    p.main.duration = 0.5f;
    p.main.maxParticles = 3;
    p.emission.bursts = {ParticleBurst{.time = 0.0f, .count = 2.0f}};
    p.collision.enabled = true;
    p.sizeOverLifetime.enabled = true;
    p.sizeOverLifetime.size = MinMaxCurve::Linear(3.0f, 4.0f);
    p.onStopped = [&] { ++stopped; };
  });
  Run(0.1f);
  ASSERT_EQ(old->particleCount(), 2);
  // Kept as a plain address for comparison only, as the effect behind it is gone after the next
  // frame.
  const void* where = old;
  Destroy(&old->gameObject());
  Run(kFrame);  // the memory goes at the end of the frame

  // Make still sets lifetime, speed and rate itself, so the checks below look at settings it
  // leaves alone.
  auto* fresh = Make([](ParticleSystem&) {});
  ASSERT_EQ(static_cast<const void*>(fresh), where) << "the kept block is reused";
  EXPECT_EQ(fresh->main.duration, 5.0f);
  EXPECT_EQ(fresh->main.maxParticles, 1000);
  EXPECT_TRUE(fresh->emission.bursts.empty());
  EXPECT_FALSE(fresh->collision.enabled);
  EXPECT_FALSE(fresh->sizeOverLifetime.enabled);
  EXPECT_FLOAT_EQ(fresh->sizeOverLifetime.size.Evaluate(0.0f), 1.0f);
  EXPECT_FALSE(fresh->onStopped);
  EXPECT_EQ(fresh->particleCount(), 0);
  EXPECT_TRUE(fresh->isPlaying()) << "played on waking, as every new effect does";
  EXPECT_EQ(fresh->time(), 0.0f);
  // Five is more than the removed effect's cap of 3, so a leftover cap would show in the count.
  fresh->Emit(5);
  EXPECT_EQ(fresh->particleCount(), 5) << "the old cap is gone";
  // The old effect was removed with two live particles, before it could finish, so its callback
  // never ran.
  EXPECT_EQ(stopped, 0);
}
