// The fighter on real physics: stands, walks, jumps, swings on a web, rides a platform. Each
// runs the same measured trial as the headless scenarios.
#include "game/scenarios/FighterTrials.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;

namespace {
struct Behaviour : FighterTest {
  FighterTrials::RunFrames run = [this](int n) { Frames(n); };
};
}  // namespace

TEST_F(Behaviour, StandsUprightForTenSeconds) {
  engine::Json r = FighterTrials::Stand(scene, run, 10.0f);
  EXPECT_GE(r["uprightFraction"].get<float>(), 0.98f) << r.dump();
  EXPECT_LT(r["drift"].get<float>(), 8.0f) << r.dump();
}

TEST_F(Behaviour, WalksASetDistanceUpright) {
  engine::Json r = FighterTrials::Walk(scene, run, 5.0f);
  EXPECT_GT(r["distance"].get<float>(), 200.0f) << r.dump();
  EXPECT_LT(r["meanSpeed"].get<float>(), 90.0f) << r.dump();  // the ground cap holds
  EXPECT_GE(r["uprightFraction"].get<float>(), 0.95f) << r.dump();
}

TEST_F(Behaviour, JumpsAndLandsUpright) {
  engine::Json r = FighterTrials::Jump(scene, run);
  EXPECT_EQ(r["jumps"], 1) << r.dump();
  EXPECT_GT(r["peakHeight"].get<float>(), 20.0f) << r.dump();
  EXPECT_TRUE(r["landedUpright"].get<bool>()) << r.dump();
}

TEST_F(Behaviour, SwingsOnAWebAndLetsGo) {
  engine::Json r = FighterTrials::Web(scene, run);
  EXPECT_EQ(r["shots"], 1) << r.dump();
  EXPECT_TRUE(r["anchored"].get<bool>()) << r.dump();
  EXPECT_GT(r["highest"].get<float>(), 60.0f) << r.dump();  // pulled up toward the ceiling
  EXPECT_GT(r["travel"].get<float>(), 30.0f) << r.dump();   // and swung forward
  EXPECT_FALSE(r["webConnectedAfterLanding"].get<bool>()) << r.dump();
  EXPECT_TRUE(r["landedUpright"].get<bool>()) << r.dump();
}

TEST_F(Behaviour, RidesAMovingPlatformWithoutSlidingOff) {
  engine::Json r = FighterTrials::Platform(scene, run, 8.0f);
  EXPECT_LT(r["worstDrift"].get<float>(), 20.0f) << r.dump();
  EXPECT_GT(r["onPlatformFraction"].get<float>(), 0.95f) << r.dump();
}

TEST_F(Behaviour, ClimbsTheSandboxSlopesOntoTheLedges) {
  FighterSandbox::BuildPlayground(scene);
  struct Case {
    float startX, dir, goalX, groundY;
  } cases[] = {{0, 1, 260, 40}, {-140, -1, -330, 80}};  // gentle slope right, steep one left (past the crate)
  for (const auto& k : cases) {
    SpiderController* s = Spawn({k.startX, 0});
    for (int i = 0; i < 8 * 60 && (s->GetPosition().x - k.goalX) * k.dir < 0; ++i) {
      s->OnMove({k.dir, 0});
      Frames(1);
    }
    s->OnMove({});
    Seconds(1.0f);
    const engine::Vector2 p = s->GetPosition();
    EXPECT_GT((p.x - k.goalX) * k.dir, -20.0f) << k.dir;
    EXPECT_NEAR(p.y - k.groundY, 8.0f, 4.0f) << k.dir;  // standing on the ledge
    EXPECT_TRUE(s->IsStandingUpright()) << k.dir;
    engine::Destroy(&s->gameObject());
  }
}
