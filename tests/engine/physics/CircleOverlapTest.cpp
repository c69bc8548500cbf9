// The direct circle-against-piece answer must never differ from Box2D's own distance search,
// wherever the circle is: inside, over a face, beyond a corner, or a hair from touching.
#include "engine/physics/detail/CircleOverlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine::b2bridge;

namespace {
struct Piece {
  const char* name;
  b2Shape* shape;
  b2Transform xf;
};

b2Transform Placed(b2Vec2 p, float angle) {
  b2Transform xf;
  xf.Set(p, angle);
  return xf;
}
}  // namespace

TEST(CircleOverlapTest, AgreesWithBox2DsDistanceSearchEverywhere) {
  b2PolygonShape box, triangle, floor;
  box.SetAsBox(0.5f, 0.2f);
  const b2Vec2 corners[] = {{-0.4f, -0.3f}, {0.6f, -0.1f}, {0.0f, 0.5f}};
  triangle.Set(corners, 3);
  floor.SetAsBox(1000.0f, 1.0f);  // the long floors of the arenas, far out in float terms
  b2CircleShape ball;
  ball.m_p.Set(0.1f, -0.05f);
  ball.m_radius = 0.25f;
  const std::vector<Piece> pieces = {
      {"box", &box, Placed({0, 0}, 0)},
      {"turned box", &box, Placed({3.0f, -2.0f}, 0.7f)},
      {"triangle", &triangle, Placed({-1.0f, 4.0f}, 2.1f)},
      {"ball", &ball, Placed({0.5f, 0.5f}, 1.0f)},
      {"floor's far end", &floor, Placed({0, -1.0f}, 0)},
      {"far box", &box, Placed({900.0f, 300.0f}, 0.3f)},
  };
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.name);
    const b2Vec2 at = piece.shape == &floor ? b2Vec2(999.5f, 0.0f) : piece.xf.p;
    int checked = 0;
    for (float radius : {0.0f, b2_linearSlop, 0.05f, 0.3f})
      for (int i = -40; i <= 40; ++i)
        for (int j = -40; j <= 40; ++j) {
          b2CircleShape circle;
          circle.m_radius = radius;
          // A fine grid near the piece: many centres land within rounding of touching.
          circle.m_p = at + b2Vec2(0.025f * static_cast<float>(i), 0.025f * static_cast<float>(j));
          b2Transform identity;
          identity.SetIdentity();
          const bool expected = b2TestOverlap(piece.shape, 0, &circle, 0, piece.xf, identity);
          ASSERT_EQ(CircleOverlapsPiece(*piece.shape, 0, piece.xf, circle, identity), expected)
              << "centre " << circle.m_p.x << "," << circle.m_p.y << " radius " << radius;
          ++checked;
        }
    EXPECT_GT(checked, 0);
  }
}

TEST(CircleOverlapTest, CirclesExactlyAtTouchingDistanceGetBox2DsAnswer) {
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.2f);
  const b2Transform xf = Placed({1.0f, 2.0f}, 0.4f);
  b2Transform identity;
  identity.SetIdentity();
  const float reach = 0.1f + box.m_radius;
  // Over the top face and beyond a corner, from well apart to well inside, by tiny steps.
  for (b2Vec2 local : {b2Vec2(0.1f, 0.2f), b2Vec2(0.5f, 0.2f)})
    for (int k = -20; k <= 20; ++k) {
      const b2Vec2 out = local.x == 0.5f ? b2Vec2(std::sqrt(0.5f), std::sqrt(0.5f)) : b2Vec2(0, 1);
      b2CircleShape circle;
      circle.m_radius = 0.1f;
      circle.m_p = b2Mul(xf, local + (reach + 0.0005f * static_cast<float>(k)) * out);
      EXPECT_EQ(CircleOverlapsPiece(box, 0, xf, circle, identity),
                b2TestOverlap(&box, 0, &circle, 0, xf, identity))
          << k;
    }
}
