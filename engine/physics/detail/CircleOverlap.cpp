#include "engine/physics/detail/CircleOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine::b2bridge {

namespace {
// Half a linear slop (metres): a gap or an overlap smaller than this is left to b2TestOverlap.
// Rounding in either answer is well below it, even a thousand metres from the origin.
constexpr float kMargin = 0.5f * b2_linearSlop;

enum class Answer { Overlap, Apart, Unsure };

Answer Decide(float lowest, float highest, float reach) {
  if (highest < reach - kMargin) return Answer::Overlap;
  if (lowest > reach + kMargin) return Answer::Apart;
  return Answer::Unsure;
}

Answer CircleAgainstPolygon(const b2PolygonShape& poly, const b2Transform& xf, b2Vec2 centre, float radius) {
  const b2Vec2 c = b2MulT(xf, centre);
  // The face the centre is furthest out of: the distance to a convex polygon is at least that.
  float separation = -b2_maxFloat;
  int32 face = 0;
  for (int32 i = 0; i < poly.m_count; ++i) {
    const float s = b2Dot(poly.m_normals[i], c - poly.m_vertices[i]);
    if (s > separation) {
      separation = s;
      face = i;
    }
  }
  const float reach = radius + poly.m_radius;
  if (separation <= 0.0f) return Answer::Overlap;  // the centre is inside
  const b2Vec2 v1 = poly.m_vertices[face], v2 = poly.m_vertices[face + 1 < poly.m_count ? face + 1 : 0];
  // Over that face the distance is the separation; beyond its ends, at most the nearer corner's.
  const bool overFace = b2Dot(c - v1, v2 - v1) > 0.0f && b2Dot(c - v2, v1 - v2) > 0.0f;
  const float highest =
      overFace ? separation : std::sqrt(std::min(b2DistanceSquared(c, v1), b2DistanceSquared(c, v2)));
  return Decide(separation, highest, reach);
}
}  // namespace

bool CircleOverlapsPiece(const b2Shape& shape, int32 child, const b2Transform& xf, const b2CircleShape& circle,
                         const b2Transform& circleXf) {
  const b2Vec2 centre = b2Mul(circleXf, circle.m_p);
  Answer answer = Answer::Unsure;
  if (shape.GetType() == b2Shape::e_polygon) {
    answer = CircleAgainstPolygon(static_cast<const b2PolygonShape&>(shape), xf, centre, circle.m_radius);
  } else if (shape.GetType() == b2Shape::e_circle) {
    const auto& other = static_cast<const b2CircleShape&>(shape);
    const float d = b2Distance(b2Mul(xf, other.m_p), centre);
    answer = Decide(d, d, circle.m_radius + other.m_radius);
  }
  if (answer != Answer::Unsure) return answer == Answer::Overlap;
  return b2TestOverlap(&shape, child, &circle, 0, xf, circleXf);
}

}  // namespace engine::b2bridge
