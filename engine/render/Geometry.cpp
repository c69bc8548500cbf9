/*
 * Builds and cuts polygons and turns them into triangles for drawing. Outline makers such as
 * Circle, RoundedRect and Capsule return point loops without a repeated last point; Triangulate
 * turns a loop into indices, while BuildStroke and AppendSoftDisc append finished vertices to the
 * caller's buffer. Clipping and subtracting share ClipEdge, which handles one edge at a time and
 * needs a counter-clockwise clip polygon, so the winding is put right first. Small tolerances drop
 * repeated points and slivers that would upset directions or areas.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::Geometry {

namespace {
// Longest piece of a stroke segment, in pixels.
constexpr float kStrokePiecePixels = 24.0f;
}  // namespace

// Twice the area by the shoelace sum, positive for counter-clockwise order with y up: a unit
// square gives 2 or -2.
float SignedArea2(const std::vector<Vector2>& poly) {
  float a = 0;
  for (size_t i = 0, n = poly.size(); i < n; ++i) a += Vector2::Cross(poly[i], poly[(i + 1) % n]);
  return a;
}

bool IsConvex(const std::vector<Vector2>& poly) {
  size_t n = poly.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Vector2::Cross(poly[(i + 1) % n] - poly[i], poly[(i + 2) % n] - poly[(i + 1) % n]);
    // A corner on a straight line has no turning direction and must not count against the others.
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // unique only finds neighbours, so this depends on the sort above.
  points.erase(std::unique(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  if (points.size() < 3) return points;
  // Monotone chain: the lower side left to right, then the upper side back.
  std::vector<Vector2> hull(points.size() * 2);
  size_t k = 0;
  // Drops points that don't turn strictly left, so those in the middle of a straight side go too.
  // floor stops the upper pass from eating into the finished lower side.
  auto keep = [&](Vector2 p, size_t floor) {
    while (k >= floor + 2 && Vector2::Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
    hull[k++] = p;
  };
  for (Vector2 p : points) keep(p, 0);
  const size_t lower = k - 1;
  for (size_t i = points.size() - 1; i-- > 0;) keep(points[i], lower);
  // The upper pass ends on the starting point again, which is cut off here.
  hull.resize(k - 1);
  return hull;
}

namespace {
bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  float d1 = Vector2::Cross(b - a, p - a), d2 = Vector2::Cross(c - b, p - b),
        d3 = Vector2::Cross(a - c, p - c);
  // Points on an edge count as inside; a, b, c must run counter-clockwise.
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

// Clips ears: it cuts off a corner whose triangle holds no other vertex, until three are left. The
// result holds indices into poly, three per triangle, so dropped repeats don't shift them.
std::vector<int> Triangulate(const std::vector<Vector2>& poly) {
  std::vector<int> out;
  std::vector<int> idx;
  for (int i = 0; i < static_cast<int>(poly.size()); ++i) {
    // Drop repeated points: they make zero-area ears that confuse the clipping.
    if (!idx.empty() && (poly[i] - poly[idx.back()]).sqrMagnitude() < 1e-12f) continue;
    idx.push_back(i);
  }
  if (idx.size() > 1 && (poly[idx.front()] - poly[idx.back()]).sqrMagnitude() < 1e-12f) idx.pop_back();
  if (idx.size() < 3) return out;
  float area = 0;
  for (size_t i = 0; i < idx.size(); ++i)
    area += Vector2::Cross(poly[idx[i]], poly[idx[(i + 1) % idx.size()]]);
  // The ear and inside tests expect counter-clockwise order.
  if (area < 0) std::reverse(idx.begin(), idx.end());
  // Limits the attempts when no ear can be found: five points get 33.
  int guard = static_cast<int>(idx.size() * idx.size()) + 8;
  size_t i = 0;
  while (idx.size() > 3 && guard-- > 0) {
    size_t n = idx.size();
    int ia = idx[(i + n - 1) % n], ib = idx[i % n], ic = idx[(i + 1) % n];
    Vector2 a = poly[ia], b = poly[ib], c = poly[ic];
    bool ear = Vector2::Cross(b - a, c - b) > 1e-12f;
    for (size_t k = 0; ear && k < n; ++k) {
      int ik = idx[k];
      if (ik == ia || ik == ib || ik == ic) continue;
      if (PointInTriangle(poly[ik], a, b, c)) ear = false;
    }
    if (ear) {
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i % n));
      // The same slot now holds the following corner; the modulo covers cutting the last one.
      i = i % idx.size();
    } else {
      i = (i + 1) % n;
    }
  }
  if (idx.size() == 3)
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
  else if (idx.size() > 3) {
    // Degenerate input (self-touching): fall back to a fan over what is left.
    for (size_t k = 1; k + 1 < idx.size(); ++k) out.insert(out.end(), {idx[0], idx[k], idx[k + 1]});
  }
  return out;
}

int CircleSegments(float radiusPixels) {
  // Four times the square root of the radius: 25 pixels give 20 segments, and the limits 8 and 96
  // are reached at 4 and 576 pixels.
  int s = static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 0.0f)) * 4.0f));
  return std::clamp(s, 8, 96);
}

std::vector<Vector2> Circle(Vector2 center, float radius, int segments) {
  if (segments < 3) segments = CircleSegments(radius);
  std::vector<Vector2> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
  }
  return pts;
}

void AppendSoftDisc(const SoftDisc& disc, int segments, std::vector<Vertex>& out) {
  const Color inner = disc.color, outer = inner.WithAlpha(0.0f);
  const std::vector<Vector2> rim = Circle(disc.center, disc.radius, std::max(segments, 3));
  for (size_t i = 0; i < rim.size(); ++i)
    out.insert(out.end(), {{disc.center, inner}, {rim[i], outer}, {rim[(i + 1) % rim.size()], outer}});
}

std::vector<Vector2> RoundedRect(Vector2 center, Vector2 size, float radius, int cornerSegments) {
  Vector2 h = size * 0.5f;
  // A radius beyond half the shorter side would make the corner arcs overlap.
  radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
  if (radius <= 1e-6f)
    return {center + Vector2{h.x, -h.y}, center + h, center + Vector2{-h.x, h.y}, center - h};
  std::vector<Vector2> pts;
  const Vector2 corners[4] = {{h.x - radius, h.y - radius},
                              {-h.x + radius, h.y - radius},
                              {-h.x + radius, -h.y + radius},
                              {h.x - radius, -h.y + radius}};
  cornerSegments = std::max(cornerSegments, 1);
  for (int c = 0; c < 4; ++c) {
    // Both ends of each quarter arc are included, and the gaps between arcs become the straight
    // sides; four segments give 20 points.
    for (int s = 0; s <= cornerSegments; ++s) {
      float a =
          (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(cornerSegments)) * kPi * 0.5f;
      pts.push_back(center + corners[c] + Vector2{std::cos(a), std::sin(a)} * radius);
    }
  }
  return pts;
}

std::vector<Vector2> Capsule(Vector2 center, Vector2 size, int capSegments) {
  // With this radius the short ends become half circles, each made of two corners, hence half of
  // capSegments per corner.
  float r = std::min(size.x, size.y) * 0.5f;
  return RoundedRect(center, size, r, std::max(capSegments / 2, 2));
}

namespace {
std::vector<Vector2> CounterClockwise(const std::vector<Vector2>& p) {
  if (SignedArea2(p) >= 0) return p;
  return {p.rbegin(), p.rend()};
}
// Keeps the part of `in` on the left of edge a->b (inside for a counter-clockwise clip).
std::vector<Vector2> ClipEdge(const std::vector<Vector2>& in, Vector2 a, Vector2 b, bool keepInside) {
  std::vector<Vector2> out;
  size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 p = in[i], q = in[(i + 1) % n];
    float dp = Vector2::Cross(b - a, p - a), dq = Vector2::Cross(b - a, q - a);
    if (!keepInside) dp = -dp, dq = -dq;
    bool pin = dp >= 0, qin = dq >= 0;
    if (pin) out.push_back(p);
    // The edge crosses where the distance reaches zero: dp 3 and dq -1 put it at 0.75 of the way.
    // The signs differ here, so the divisor is not zero.
    if (pin != qin) out.push_back(p + (q - p) * (dp / (dp - dq)));
  }
  return out;
}
}  // namespace

std::vector<Vector2> ClipToConvex(const std::vector<Vector2>& poly, const std::vector<Vector2>& clip) {
  // Each clip edge trims what the previous one left, and the loop stops once fewer than three
  // points remain.
  std::vector<Vector2> out = poly;
  std::vector<Vector2> c = CounterClockwise(clip);
  for (size_t i = 0; i < c.size() && out.size() >= 3; ++i)
    out = ClipEdge(out, c[i], c[(i + 1) % c.size()], true);
  if (out.size() < 3) out.clear();
  return out;
}

std::vector<std::vector<Vector2>> SubtractConvex(const std::vector<Vector2>& poly,
                                                 const std::vector<Vector2>& clip) {
  std::vector<std::vector<Vector2>> pieces;
  std::vector<Vector2> rest = poly;
  std::vector<Vector2> c = CounterClockwise(clip);
  // Peel off, edge by edge, the part of what remains that lies outside that edge.
  for (size_t i = 0; i < c.size() && rest.size() >= 3; ++i) {
    Vector2 a = c[i], b = c[(i + 1) % c.size()];
    std::vector<Vector2> outside = ClipEdge(rest, a, b, false);
    if (outside.size() >= 3 && std::fabs(SignedArea2(outside)) > 1e-9f) pieces.push_back(std::move(outside));
    // Only the inside goes on to the next edge, so the pieces do not overlap. A square with a
    // smaller one cut from its middle yields four pieces; the last remainder is the covered part
    // and is dropped.
    rest = ClipEdge(rest, a, b, true);
  }
  return pieces;
}

void BuildStroke(const std::vector<Vector2>& points, const std::vector<float>& halfWidths,
                 const std::vector<Color>& colors, bool closed, std::vector<Vertex>& out) {
  if (halfWidths.empty() || colors.empty()) return;
  struct P {
    Vector2 p;
    float hw;
    Color c;
  };
  std::vector<P> pts;
  pts.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // One width or colour serves the whole line; a shorter list repeats its last value.
    P q{points[i], halfWidths[halfWidths.size() == 1 ? 0 : std::min(i, halfWidths.size() - 1)],
        colors[colors.size() == 1 ? 0 : std::min(i, colors.size() - 1)]};
    // Points this close have no usable direction; the first one's width and colour win.
    if (!pts.empty() && (q.p - pts.back().p).sqrMagnitude() < 1e-10f) continue;
    pts.push_back(q);
  }
  if (closed && pts.size() > 2 && (pts.front().p - pts.back().p).sqrMagnitude() < 1e-10f) pts.pop_back();
  size_t n = pts.size();
  if (n < 2) return;
  if (n < 3) closed = false;
  size_t segs = closed ? n : n - 1;
  auto dir = [&](size_t s) { return (pts[(s + 1) % n].p - pts[s].p).normalized(); };

  // Per point: the left/right corners the segment before ends on and the segment after starts on.
  struct Join {
    Vector2 endL, endR, startL, startR;
    bool bevel = false;
    float turn = 0;
  };
  std::vector<Join> joins(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    Vector2 din = hasIn ? dir((i + n - 1) % n) : dir(i);
    Vector2 dout = hasOut ? dir(i) : din;
    Vector2 nin = Vector2::Perpendicular(din), nout = Vector2::Perpendicular(dout);
    float hw = pts[i].hw;
    Join& j = joins[i];
    Vector2 m = (nin + nout).normalized();
    float cosHalf = Vector2::Dot(m, nout);
    // cosHalf above 0.5 means a turn below 120 degrees. At 90 degrees it is about 0.707, so the
    // corner sits 1.41 half widths out.
    if (!hasIn || !hasOut || cosHalf > 0.5f) {
      // Mitre: a shared corner pair, at most twice the half width out.
      Vector2 off = (!hasIn || !hasOut) ? nout * hw : m * (hw / cosHalf);
      j.endL = j.startL = pts[i].p + off;
      j.endR = j.startR = pts[i].p - off;
    } else {
      j.bevel = true;
      j.turn = Vector2::Cross(din, dout);
      j.endL = pts[i].p + nin * hw;
      j.endR = pts[i].p - nin * hw;
      j.startL = pts[i].p + nout * hw;
      j.startR = pts[i].p - nout * hw;
    }
  }
  out.reserve(out.size() + segs * 6 + n * 3);
  for (size_t s = 0; s < segs; ++s) {
    size_t a = s, b = (s + 1) % n;
    const Join &ja = joins[a], &jb = joins[b];
    Color ca = pts[a].c, cb = pts[b].c;
    // A long slanted segment is cut into short pieces: a rasteriser that walks each
    // triangle's bounding box would otherwise pay for a box far larger than the thin stroke.
    float length = (pts[b].p - pts[a].p).magnitude();
    // 100 pixels give five pieces of 20; the cap of 64 lets pieces grow past 24 pixels once a
    // segment exceeds 1536.
    int pieces = std::clamp(static_cast<int>(std::ceil(length / kStrokePiecePixels)), 1, 64);
    for (int k = 0; k < pieces; ++k) {
      float t0 = static_cast<float>(k) / static_cast<float>(pieces);
      float t1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
      // A piece's t1 equals the next one's t0, so neighbours share the same corners and leave no
      // cracks.
      Vector2 l0 = Vector2::Lerp(ja.startL, jb.endL, t0), r0 = Vector2::Lerp(ja.startR, jb.endR, t0);
      Vector2 l1 = Vector2::Lerp(ja.startL, jb.endL, t1), r1 = Vector2::Lerp(ja.startR, jb.endR, t1);
      Color c0 = pieces == 1 ? ca : Color::Lerp(ca, cb, t0), c1 = pieces == 1 ? cb : Color::Lerp(ca, cb, t1);
      out.push_back({l0, c0});
      out.push_back({r0, c0});
      out.push_back({r1, c1});
      out.push_back({l0, c0});
      out.push_back({r1, c1});
      out.push_back({l1, c1});
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const Join& j = joins[i];
    if (!j.bevel) continue;
    // Fill the gap on the outer side of a sharp turn.
    bool leftOuter = j.turn < 0;
    // The triangle runs from the point itself to the two outer corners.
    out.push_back({pts[i].p, pts[i].c});
    out.push_back({leftOuter ? j.endL : j.endR, pts[i].c});
    out.push_back({leftOuter ? j.startL : j.startR, pts[i].c});
  }
}

}  // namespace engine::Geometry
