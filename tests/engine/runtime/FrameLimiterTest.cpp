/*
 * Checks how the frame-rate target is chosen and clamped; the limiter's state is static and
 * outlives a test, so both tests put 60 back.
 */
#include <gtest/gtest.h>

#include "engine/runtime/FrameLimiter.h"

using engine::FrameLimiter;

TEST(FrameLimiter, TheGameTargetIsUnlimitedOrWithinTheUsableRange) {
  // Zero and below read back as 0, unlimited; other values are pulled into 10 to 240.
  struct Case {
    int set, expect;
  } cases[] = {{60, 60}, {30, 30}, {120, 120}, {0, 0}, {-5, 0}, {3, 10}, {100000, 240}};
  for (const Case& c : cases) {
    FrameLimiter::SetGameTarget(c.set);
    EXPECT_EQ(FrameLimiter::gameTarget(), c.expect) << c.set;
  }
  FrameLimiter::SetGameTarget(60);
}

TEST(FrameLimiter, ThePlayersChoiceWinsOverThePlatformTargetUntilForgotten) {
  FrameLimiter::ClearGameTarget();
  FrameLimiter::SetPlatformTarget(60);
  EXPECT_EQ(FrameLimiter::gameTarget(), 60);
  // Here 0 is a choice, not the lack of one.
  FrameLimiter::SetGameTarget(0);
  FrameLimiter::SetPlatformTarget(30);  // a later request from the game does not undo the choice
  EXPECT_EQ(FrameLimiter::gameTarget(), 0);
  FrameLimiter::ClearGameTarget();
  EXPECT_EQ(FrameLimiter::gameTarget(), 30);
  FrameLimiter::SetPlatformTarget(60);
}
