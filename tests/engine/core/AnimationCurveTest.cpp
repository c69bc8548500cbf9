#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
  AnimationCurve smooth({{1, 1, 0, 0}, {0, 0, 0, 0}});  // keys out of order are sorted
  struct Case {
    float t, value;
  } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {3, 1}};
  for (const auto& c : cases) EXPECT_NEAR(smooth.Evaluate(c.t), c.value, 1e-6f) << c.t;

  AnimationCurve line = AnimationCurve::Linear01();
  for (float t : {0.1f, 0.3f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);

  AnimationCurve steep({{0, 0, 0, 2}, {1, 1, 0, 0}});  // overshoots above the line early on
  EXPECT_NEAR(steep.Evaluate(0.5f), 0.75f, 1e-6f);
  EXPECT_EQ(AnimationCurve({{0.3f, 4, 0, 0}}).Evaluate(0.9f), 4);
  AnimationCurve step({{0, 2, 0, INFINITY}, {1, 5, 0, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 2);
}

TEST(AnimationCurve, ACurveWithoutKeysIsTheStraightLine) {
  // The one empty-curve rule: tweens, the target points and the upgrade curves all read a curve
  // without keys as value = time.
  const AnimationCurve none;
  EXPECT_TRUE(none.empty());
  for (float t : {-0.5f, 0.0f, 0.25f, 1.0f, 1.5f}) EXPECT_EQ(none.Evaluate(t), t);
}

}  // namespace
}  // namespace engine
