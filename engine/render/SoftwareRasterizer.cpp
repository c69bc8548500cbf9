#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/Geometry.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline uint32_t Channel8(float v) {
  v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

struct Rgba {
  uint32_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
  uint32_t Opaque() const { return 0xFF000000u | r << 16 | g << 8 | b; }
};

inline Rgba Rgba8(Color c) { return {Channel8(c.r), Channel8(c.g), Channel8(c.b), Channel8(c.a)}; }

inline bool SameColor(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

// The four channels of an ARGB pixel in 16-bit lanes (0x00AA00RR00GG00BB) and back, so one
// 64-bit multiply blends all of them.
inline uint64_t Spread(uint32_t p) {
  uint64_t v = p;
  v = (v | v << 16) & 0x0000FFFF0000FFFFull;
  return (v | v << 8) & 0x00FF00FF00FF00FFull;
}
inline uint32_t Pack(uint64_t v) {
  v &= 0x00FF00FF00FF00FFull;
  v = (v | v >> 8) & 0x0000FFFF0000FFFFull;
  return static_cast<uint32_t>(v | v >> 16);
}

// Source over destination: colour = source * a + destination * (1 - a), and the destination's
// alpha grows the same way. `weight` is the alpha on a 0..256 scale, `source` the opaque source
// spread and already multiplied by it.
inline uint32_t Over(uint32_t d, uint64_t source, uint32_t weight) {
  return Pack((Spread(d) * (256 - weight) + source) >> 8);
}
inline uint32_t Weight(uint32_t alpha) { return alpha + (alpha >> 7); }

// One colour over the pixels [xs, xe) of a row: Over for each, four at a time where the
// processor has 128-bit lanes. The same arithmetic in 16-bit lanes (no lane can exceed
// 255 * 256), so the pixels are those Over gives one by one.
inline void BlendSpan(uint32_t* row, int xs, int xe, uint64_t source, uint32_t weight) {
  int x = xs;
#if defined(__SSE2__)
  const __m128i none = _mm_setzero_si128(), keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i add = _mm_set1_epi64x(static_cast<long long>(source));
  for (; x + 4 <= xe; x += 4) {
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, none), keep), add), 8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, none), keep), add), 8);
    _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < xe; ++x) row[x] = Over(row[x], source, weight);
}

// One colour over the pixels [xs, xe) of a row: copied when it is opaque, blended otherwise.
inline void PaintRow(uint32_t* row, int xs, int xe, bool opaque, uint32_t solid, uint64_t source,
                     uint32_t weight) {
  if (opaque)
    std::fill(row + xs, row + xe, solid);
  else
    BlendSpan(row, xs, xe, source, weight);
}

// The renderer places triangle corners on whole pixels (dropping the fraction, towards zero);
// keeping that keeps every edge where it was.
inline float Snap(float v) { return static_cast<float>(static_cast<int>(std::clamp(v, -1e9f, 1e9f))); }
inline int Truncated(float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); }

// One edge from its upper end `a` to its lower end: x at height y. Written only in terms of the
// edge's two ends in their sorted order, so two triangles sharing the edge agree on every row to
// the last bit.
struct Edge {
  Vector2 a;
  float dxdy;
  Edge(Vector2 top, Vector2 bottom)
      : a(top), dxdy(bottom.y > top.y ? (bottom.x - top.x) / (bottom.y - top.y) : 0.0f) {}
  float X(float y) const { return a.x + (y - a.y) * dxdy; }
};

// The first pixel whose centre is at or right of x (x - 0.5 rounded up), within [lo, hi].
// Branch-free: it runs twice per row of every triangle.
inline int FirstPixelFrom(float x, int lo, int hi) {
  const float v = std::min(std::max(x - 0.5f, static_cast<float>(lo)), static_cast<float>(hi));
  const int i = static_cast<int>(v);
  return i + static_cast<int>(static_cast<float>(i) < v);
}

inline bool Above(Vector2 p, Vector2 q) { return p.y < q.y || (p.y == q.y && p.x < q.x); }

// The renderer fills a pair of triangles that make an axis-aligned rectangle of one colour
// (split along the diagonal from its top-left corner) as a rectangle instead, with its own
// rounding; drawing them the same way keeps such pieces (bars, boxes) to the pixel.
bool PairIsRect(const Vertex* t, float& minX, float& minY, float& maxX, float& maxY) {
  const Vector2 a = t[0].position, b = t[1].position, c = t[2].position;
  // A right angle on the axes: two corners share an x and two share a y.
  if (!(a.x == b.x || a.x == c.x || b.x == c.x) || !(a.y == b.y || a.y == c.y || b.y == c.y)) return false;
  for (int i = 1; i < 6; ++i)
    if (!SameColor(t[i].color, t[0].color)) return false;
  minX = maxX = a.x;
  minY = maxY = a.y;
  for (int i = 1; i < 6; ++i) {
    minX = std::min(minX, t[i].position.x), maxX = std::max(maxX, t[i].position.x);
    minY = std::min(minY, t[i].position.y), maxY = std::max(maxY, t[i].position.y);
  }
  if (!(minX < maxX && minY < maxY)) return false;
  bool topRight[2] = {false, false};
  for (int half = 0; half < 2; ++half) {
    bool tl = false, br = false, tr = false, bl = false;
    for (int i = 0; i < 3; ++i) {
      const Vector2 p = t[half * 3 + i].position;
      const bool left = p.x == minX, right = p.x == maxX, top = p.y == minY, bottom = p.y == maxY;
      if (!(left || right) || !(top || bottom)) return false;
      tl |= left && top, br |= right && bottom, tr |= right && top, bl |= left && bottom;
    }
    if (!tl || !br || tr == bl) return false;  // each half: the diagonal and one other corner
    topRight[half] = tr;
  }
  return topRight[0] != topRight[1];
}

// A colour channel as a plane over the triangle: value at (x, y) = at0 + dx * x + dy * y.
struct Plane {
  float at0 = 0, dx = 0, dy = 0;
  Plane() = default;
  Plane(Vector2 p0, Vector2 p1, Vector2 p2, float c0, float c1, float c2, float det)
      : dx(((c1 - c0) * (p2.y - p0.y) - (c2 - c0) * (p1.y - p0.y)) / det),
        dy(((c2 - c0) * (p1.x - p0.x) - (c1 - c0) * (p2.x - p0.x)) / det) {
    at0 = c0 - dx * p0.x - dy * p0.y;
  }
  float At(float x, float y) const { return at0 + dx * x + dy * y; }
};

// 16.16 fixed point, and back to a byte (rounded, held to 0..255).
inline int32_t Fixed(float v) { return static_cast<int32_t>(std::clamp(v, -32000.0f, 32000.0f) * 65536.0f); }
inline uint32_t Byte(int32_t v) {
  v = (v + 0x8000) >> 16;
  return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// How a triangle's pixels are painted: one opaque colour, one translucent colour, one colour
// whose alpha alone varies over the triangle (soft edges, glows, fog), or everything varying.
enum class Paint { Solid, Blend, AlphaRamp, Gradient };

struct Spans {
  uint32_t* pixels;
  int stride, x0, x1;
};

struct Triangle {
  Vector2 p0, p1, p2;  // top, middle, bottom
  bool shortOnLeft;
  Rgba color;        // Solid, Blend
  Plane r, g, b, a;  // Gradient
};

template <Paint kPaint>
void PaintSpan(uint32_t* row, int xs, int xe, float yc, const Triangle& t, uint32_t solid, uint64_t source,
               uint32_t weight) {
  if constexpr (kPaint == Paint::Solid) {
    std::fill(row + xs, row + xe, solid);
  } else if constexpr (kPaint == Paint::Blend) {
    BlendSpan(row, xs, xe, source, weight);
  } else if constexpr (kPaint == Paint::AlphaRamp) {
    // The same pixels as the general gradient gives for an unvarying colour, with only the
    // alpha stepped along the row.
    const uint64_t colour = Spread(solid);
    int32_t a = Fixed(t.a.At(static_cast<float>(xs) + 0.5f, yc));
    const int32_t da = Fixed(t.a.dx);
    for (int x = xs; x < xe; ++x) {
      const uint32_t w = Weight(Byte(a));
      row[x] = Over(row[x], colour * w, w);
      a += da;
    }
  } else {
    const float xc = static_cast<float>(xs) + 0.5f;
    int32_t r = Fixed(t.r.At(xc, yc)), g = Fixed(t.g.At(xc, yc));
    int32_t b = Fixed(t.b.At(xc, yc)), a = Fixed(t.a.At(xc, yc));
    const int32_t dr = Fixed(t.r.dx), dg = Fixed(t.g.dx), db = Fixed(t.b.dx), da = Fixed(t.a.dx);
    for (int x = xs; x < xe; ++x) {
      const uint32_t w = Weight(Byte(a));
      row[x] = Over(row[x], Spread(0xFF000000u | Byte(r) << 16 | Byte(g) << 8 | Byte(b)) * w, w);
      r += dr, g += dg, b += db, a += da;
    }
  }
}

// Rows [rowStart, rowEnd) between the long edge and one short edge.
template <Paint kPaint>
void PaintRows(const Spans& out, const Triangle& t, const Edge& longEdge, const Edge& shortEdge, int rowStart,
               int rowEnd) {
  const uint32_t solid = t.color.Opaque();
  const uint32_t weight = Weight(t.color.a);
  const uint64_t source = Spread(solid) * weight;
  const Edge& left = t.shortOnLeft ? shortEdge : longEdge;
  const Edge& right = t.shortOnLeft ? longEdge : shortEdge;
  for (int y = rowStart; y < rowEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const int xs = FirstPixelFrom(left.X(yc), out.x0, out.x1);
    const int xe = FirstPixelFrom(right.X(yc), out.x0, out.x1);
    if (xs < xe)
      PaintSpan<kPaint>(out.pixels + static_cast<ptrdiff_t>(y) * out.stride, xs, xe, yc, t, solid, source,
                        weight);
  }
}

// The upper part (centres above the middle corner) against the edge from the top to the
// middle, the rest against the edge from the middle to the bottom.
template <Paint kPaint>
void PaintTriangle(const Spans& out, const Triangle& t, int rowStart, int rowEnd, int y0, int y1) {
  const Edge longEdge(t.p0, t.p2);
  const int rowMiddle = std::clamp(FirstPixelFrom(t.p1.y, y0, y1), rowStart, rowEnd);
  PaintRows<kPaint>(out, t, longEdge, Edge(t.p0, t.p1), rowStart, rowMiddle);
  PaintRows<kPaint>(out, t, longEdge, Edge(t.p1, t.p2), rowMiddle, rowEnd);
}

// The corners of a polygon snapped as the triangles' corners are, with the indices of its topmost
// and bottommost corner (in the order Above sorts by).
constexpr int kMaxSpanCorners = 128;
struct ConvexOutline {
  Vector2 p[kMaxSpanCorners];
  int n = 0, top = 0, bottom = 0;
  float area2 = 0;  // twice the signed area; positive when the corners run clockwise on screen
};

// False when a corner is not finite or a side of the outline does not run down from the top
// corner to the bottom one. Such an outline crosses each row in one span, so filling that span
// row by row paints what any of its triangulations paints. A convex polygon whose corners
// snapped to whole pixels turn a little the other way here and there still qualifies (a round
// part of a picture often does), and keeps to the one pass instead of being ear-clipped.
bool Outline(const Vertex* c, int n, ConvexOutline& o) {
  o.n = n, o.top = 0, o.bottom = 0, o.area2 = 0;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(c[i].position.x) || !std::isfinite(c[i].position.y)) return false;
    o.p[i] = {Snap(c[i].position.x), Snap(c[i].position.y)};
    if (Above(o.p[i], o.p[o.top])) o.top = i;
    if (Above(o.p[o.bottom], o.p[i])) o.bottom = i;
  }
  for (int i = 0; i < n; ++i) o.area2 += Vector2::Cross(o.p[i], o.p[(i + 1) % n]);
  for (int step : {1, n - 1})  // both sides run down (a star's sides turn one way but climb back)
    for (int i = o.top; i != o.bottom; i = (i + step) % n)
      if (o.p[(i + step) % n].y < o.p[i].y) return false;
  return true;
}

// One side of the outline from the top corner down, edge by edge: the edge that row y uses and
// the row from which the next one takes over.
struct Side {
  const ConvexOutline& o;
  int step, at, switchRow, y0, y1;
  Edge edge{{}, {}};
  Side(const ConvexOutline& outline, int s, int clipY0, int clipY1)
      : o(outline), step(s), at(outline.top), switchRow(0), y0(clipY0), y1(clipY1) {
    Next();
  }
  void Next() {
    const int to = (at + step) % o.n;
    edge = Edge(o.p[at], o.p[to]);
    switchRow = to == o.bottom ? y1 : FirstPixelFrom(o.p[to].y, y0, y1);
    at = to;
  }
  float X(int y) {
    while (y >= switchRow) Next();
    return edge.X(static_cast<float>(y) + 0.5f);
  }
};

// True when the corners as given (before they snap to whole pixels) outline a convex polygon that
// goes round once: every turn the same way, up to a rounding error, and both sides running down
// from the top corner to the bottom one (a star turns one way throughout but its sides climb back).
bool ConvexAsGiven(const Vertex* c, int n) {
  bool left = false, right = false;
  int top = 0, bottom = 0;
  for (int i = 0; i < n; ++i) {
    const Vector2 a = c[i].position, b = c[(i + 1) % n].position, d = c[(i + 2) % n].position;
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
    const Vector2 e0 = b - a, e1 = d - b;
    const float turn = Vector2::Cross(e0, e1);
    if (turn * turn > 1e-6f * e0.sqrMagnitude() * e1.sqrMagnitude()) left |= turn < 0, right |= turn > 0;
    if (Above(a, c[top].position)) top = i;
    if (Above(c[bottom].position, a)) bottom = i;
  }
  if (left && right) return false;
  for (int step : {1, n - 1})
    for (int i = top; i != bottom; i = (i + step) % n)
      if (c[(i + step) % n].position.y < c[i].position.y - 1e-3f) return false;
  return true;
}

// Each row's span of a convex polygon whose corners snapped to whole pixels: the leftmost and
// rightmost point where its edges cross the row's centre line. For an outline whose sides no
// longer both run down once snapped (a round outline's near-flat top or bottom wobbles by a
// pixel), the span bridges the notch, as the polygon's triangles cover it too. Every edge is
// worked out from its two ends in sorted order, as the triangle path does.
struct RowSpans {
  std::vector<float> lo, hi;
  int rowStart = 0, rowEnd = 0;

  // False when nothing is left to fill: no area, or no row inside [clipY0, clipY1).
  bool Build(const Vertex* c, int n, int clipY0, int clipY1) {
    Vector2 p[kMaxSpanCorners];
    float top = 0, bottom = 0, area2 = 0;
    for (int i = 0; i < n; ++i) {
      p[i] = {Snap(c[i].position.x), Snap(c[i].position.y)};
      top = i == 0 ? p[i].y : std::min(top, p[i].y), bottom = i == 0 ? p[i].y : std::max(bottom, p[i].y);
    }
    for (int i = 0; i < n; ++i) area2 += Vector2::Cross(p[i], p[(i + 1) % n]);
    if (!(std::fabs(area2) > 1e-6f)) return false;
    rowStart = FirstPixelFrom(top, clipY0, clipY1), rowEnd = FirstPixelFrom(bottom, clipY0, clipY1);
    if (rowStart >= rowEnd) return false;
    lo.assign(static_cast<size_t>(rowEnd - rowStart), std::numeric_limits<float>::infinity());
    hi.assign(lo.size(), -std::numeric_limits<float>::infinity());
    for (int i = 0; i < n; ++i) {
      Vector2 a = p[i], b = p[(i + 1) % n];
      if (a.y == b.y) continue;
      if (b.y < a.y) std::swap(a, b);
      const Edge edge(a, b);
      const int r1 = FirstPixelFrom(b.y, rowStart, rowEnd);
      for (int r = FirstPixelFrom(a.y, rowStart, rowEnd); r < r1; ++r) {
        const float x = edge.X(static_cast<float>(r) + 0.5f);
        float& l = lo[static_cast<size_t>(r - rowStart)];
        float& h = hi[static_cast<size_t>(r - rowStart)];
        l = std::min(l, x), h = std::max(h, x);
      }
    }
    return true;
  }
};

// One row of a soft disc, pixels [xs, xe): each pixel's alpha byte is alpha - distance * fall
// (rounded, never below 0), with the distance from its centre to (cx, cy) and dy2 the row's
// squared height over cy; then "source over" as everywhere else. Four pixels at a time where the
// processor has 128-bit lanes, the same arithmetic step for step, so the pixels do not depend on
// where a group of four starts.
inline uint32_t SoftWeight(int x, float cx, float dy2, float alpha, float fall) {
  const float dx = static_cast<float>(x) + 0.5f - cx;
  const float a = std::max(alpha - std::sqrt(dx * dx + dy2) * fall, 0.0f) + 0.5f;
  return Weight(static_cast<uint32_t>(static_cast<int>(a)));
}

void SoftSpan(uint32_t* row, int xs, int xe, float cx, float dy2, float alpha, float fall, uint32_t solid) {
  int x = xs;
#if defined(__SSE2__)
  const __m128 vcx = _mm_set1_ps(cx), vdy2 = _mm_set1_ps(dy2), va = _mm_set1_ps(alpha), vfall = _mm_set1_ps(fall);
  const __m128 half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps();
  const __m128i none = _mm_setzero_si128(), full = _mm_set1_epi16(256);
  const __m128i source = _mm_set1_epi64x(static_cast<long long>(Spread(solid)));
  // Offsets from the centre step by whole pixels from a half, which floats hold exactly for any
  // centre within millions of pixels, so stepping gives what the tail works out afresh.
  __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3)), half), vcx);
  const __m128 four = _mm_set1_ps(4.0f);
  for (; x + 4 <= xe; x += 4, dx = _mm_add_ps(dx, four)) {
    const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), vdy2));
    const __m128i b = _mm_cvttps_epi32(_mm_add_ps(_mm_max_ps(_mm_sub_ps(va, _mm_mul_ps(d, vfall)), zero), half));
    const __m128i w = _mm_add_epi32(b, _mm_srli_epi32(b, 7));
    const __m128i pairs = _mm_unpacklo_epi16(_mm_packs_epi32(w, w), _mm_packs_epi32(w, w));
    const __m128i w01 = _mm_unpacklo_epi32(pairs, pairs), w23 = _mm_unpackhi_epi32(pairs, pairs);
    auto* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i dst = _mm_loadu_si128(at);
    auto blend = [&](__m128i d16, __m128i w16) {
      return _mm_srli_epi16(
          _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, w16)), _mm_mullo_epi16(source, w16)), 8);
    };
    _mm_storeu_si128(at, _mm_packus_epi16(blend(_mm_unpacklo_epi8(dst, none), w01),
                                          blend(_mm_unpackhi_epi8(dst, none), w23)));
  }
#endif
  const uint64_t colour = Spread(solid);
  for (; x < xe; ++x) {
    const uint32_t w = SoftWeight(x, cx, dy2, alpha, fall);
    row[x] = Over(row[x], colour * w, w);
  }
}

// Text is a white picture of coverage, tinted as it is drawn. Its pixels are blended as SDL's
// own blit of that picture blends them, to the bit, so text looks the same whichever way it is
// drawn: without a tint SDL takes its quick path (halving by a shift, and whole coverage copied),
// with one it multiplies tint and coverage in and divides by 255. Per coverage value, a step
// holds what the blend adds (one 16-bit lane a channel, as Spread lays them out) and how much of
// the destination it keeps; each lane's product stays below 65536, so the lanes never mix.
struct CoverStep {
  uint64_t source;
  uint64_t keep;
};
constexpr uint64_t kLaneBytes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kLaneOnes = 0x0001000100010001ull;

// x / 255 in each lane, exact for lane values up to 65534.
inline uint64_t LanesDiv255(uint64_t v) { return ((v + kLaneOnes + ((v >> 8) & kLaneBytes)) >> 8) & kLaneBytes; }

void CoverSteps(const Rgba& tint, CoverStep (&steps)[256], bool& byShift) {
  byShift = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const uint64_t colour = Spread(tint.Opaque());
  for (uint32_t cover = 0; cover < 256; ++cover) {
    if (byShift) {
      // Nothing covered keeps the pixel (256 / 256); whole coverage is the white pixel itself.
      const uint32_t add = cover == 255 ? 255 : (255 * cover) >> 8;
      steps[cover] = {add * kLaneOnes, cover == 0 ? 256 : cover == 255 ? 0 : 255 - cover};
    } else {
      const uint32_t a = cover * tint.a / 255;
      steps[cover] = {LanesDiv255((colour & ~(0xFFull << 48)) * a) | uint64_t{a} << 48, 255 - a};
    }
  }
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(uint32_t* pixels, int stride, int width, int height, int clipX0,
                                       int clipY0, int clipX1, int clipY1)
    : pixels_(pixels),
      stride_(stride),
      x0_(std::clamp(clipX0, 0, width)),
      y0_(std::clamp(clipY0, 0, height)),
      x1_(std::clamp(clipX1, 0, width)),
      y1_(std::clamp(clipY1, 0, height)) {}

void SoftwareRasterizer::Fill(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (!pixels_ || x0_ >= x1_ || y0_ >= y1_ || vertexCount <= 0) return;
  if (!indices) {
    for (int i = 0; i + 2 < vertexCount;) {
      float x0, y0, x1, y1;
      if (i + 5 < vertexCount && PairIsRect(vertices + i, x0, y0, x1, y1)) {
        FillRect(Truncated(x0), Truncated(y0), std::max(Truncated(x1 - x0), 1),
                 std::max(Truncated(y1 - y0), 1), vertices[i].color);
        i += 6;
        continue;
      }
      FillTriangle(vertices[i], vertices[i + 1], vertices[i + 2]);
      i += 3;
    }
    return;
  }
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= vertexCount) continue;
    FillTriangle(vertices[a], vertices[b], vertices[c]);
  }
}

void SoftwareRasterizer::FillRect(int x, int y, int w, int h, Color color) {
  const int xs = std::max(x, x0_), xe = static_cast<int>(std::min<int64_t>(int64_t{x} + w, x1_));
  const int ys = std::max(y, y0_), ye = static_cast<int>(std::min<int64_t>(int64_t{y} + h, y1_));
  const Rgba c = Rgba8(color);
  if (xs >= xe || ys >= ye || c.a == 0) return;
  const uint32_t weight = Weight(c.a);
  const uint64_t source = Spread(c.Opaque()) * weight;
  for (int row = ys; row < ye; ++row)
    PaintRow(pixels_ + static_cast<ptrdiff_t>(row) * stride_, xs, xe, c.a >= 255, c.Opaque(), source, weight);
}

void SoftwareRasterizer::FillTriangle(const Vertex& va, const Vertex& vb, const Vertex& vc) {
  for (const Vertex* v : {&va, &vb, &vc})
    if (!std::isfinite(v->position.x) || !std::isfinite(v->position.y)) return;
  const Vertex* t = &va;
  const Vertex* m = &vb;
  const Vertex* o = &vc;
  Vector2 p0{Snap(va.position.x), Snap(va.position.y)}, p1{Snap(vb.position.x), Snap(vb.position.y)},
      p2{Snap(vc.position.x), Snap(vc.position.y)};
  // Sorted top to bottom (then left to right), colours along.
  if (Above(p1, p0)) std::swap(p0, p1), std::swap(t, m);
  if (Above(p2, p1)) std::swap(p1, p2), std::swap(m, o);
  if (Above(p1, p0)) std::swap(p0, p1), std::swap(t, m);
  const float det = Vector2::Cross(p1 - p0, p2 - p0);
  if (!(std::fabs(det) > 1e-6f)) return;
  // Pixel centres at y + 0.5 from the top edge (in) to the bottom one (out).
  const int rowStart = FirstPixelFrom(p0.y, y0_, y1_), rowEnd = FirstPixelFrom(p2.y, y0_, y1_);
  if (rowStart >= rowEnd) return;
  Triangle tri{p0, p1, p2, det < 0, Rgba8(t->color), {}, {}, {}, {}};
  const Spans out{pixels_, stride_, x0_, x1_};
  const bool uniform = SameColor(t->color, m->color) && SameColor(m->color, o->color);
  if (!uniform) {
    const Rgba c1 = Rgba8(m->color), c2 = Rgba8(o->color);
    if (!(tri.color == c1 && c1 == c2)) {
      const Rgba& c0 = tri.color;
      if (c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b && c0.b == c2.b) {
        tri.a = Plane(p0, p1, p2, float(c0.a), float(c1.a), float(c2.a), det);
        PaintTriangle<Paint::AlphaRamp>(out, tri, rowStart, rowEnd, y0_, y1_);
        return;
      }
      tri.r = Plane(p0, p1, p2, float(c0.r), float(c1.r), float(c2.r), det);
      tri.g = Plane(p0, p1, p2, float(c0.g), float(c1.g), float(c2.g), det);
      tri.b = Plane(p0, p1, p2, float(c0.b), float(c1.b), float(c2.b), det);
      tri.a = Plane(p0, p1, p2, float(c0.a), float(c1.a), float(c2.a), det);
      PaintTriangle<Paint::Gradient>(out, tri, rowStart, rowEnd, y0_, y1_);
      return;
    }
  }
  if (tri.color.a == 0) return;
  if (tri.color.a >= 255)
    PaintTriangle<Paint::Solid>(out, tri, rowStart, rowEnd, y0_, y1_);
  else
    PaintTriangle<Paint::Blend>(out, tri, rowStart, rowEnd, y0_, y1_);
}

void SoftwareRasterizer::FillConvex(const Vertex* corners, int cornerCount, const int* cornerCounts,
                                    int polygonCount) {
  if (!pixels_ || x0_ >= x1_ || y0_ >= y1_ || !corners || !cornerCounts) return;
  int at = 0;
  for (int i = 0; i < polygonCount; ++i) {
    const int n = cornerCounts[i];
    if (n < 0 || n > cornerCount - at) return;
    if (n >= 3) FillConvexPolygon(corners + at, n);
    at += n;
  }
}

void SoftwareRasterizer::FillFan(const Vertex* c, int n) {
  if (n <= 4) {
    for (int i = 1; i + 1 < n; ++i) FillTriangle(c[0], c[i], c[i + 1]);
    return;
  }
  // Ear-clipped, as the polygon's triangles would be: a corner that went reflex when snapped to
  // whole pixels, or an outline that was never convex, still covers what those triangles cover.
  static thread_local std::vector<Vector2> points;
  points.clear();
  for (int i = 0; i < n; ++i) points.push_back(c[i].position);
  const std::vector<int> triangles = Geometry::Triangulate(points);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    FillTriangle(c[triangles[i]], c[triangles[i + 1]], c[triangles[i + 2]]);
}

void SoftwareRasterizer::FillConvexPolygon(const Vertex* c, int n) {
  if (n == 4) {  // an axis-aligned box is the rectangle Fill makes of its two triangles
    const Vertex pair[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
    float minX, minY, maxX, maxY;
    if (PairIsRect(pair, minX, minY, maxX, maxY)) {
      FillRect(Truncated(minX), Truncated(minY), std::max(Truncated(maxX - minX), 1),
               std::max(Truncated(maxY - minY), 1), c[0].color);
      return;
    }
  }
  bool uniform = n <= kMaxSpanCorners;
  for (int i = 1; uniform && i < n; ++i) uniform = SameColor(c[i].color, c[0].color);
  static thread_local ConvexOutline o;
  if (!uniform) {
    FillFan(c, n);
    return;
  }
  if (!Outline(c, n, o)) {
    if (ConvexAsGiven(c, n))
      FillRowSpans(c, n);
    else
      FillFan(c, n);
    return;
  }
  const Rgba color = Rgba8(c[0].color);
  if (color.a == 0 || !(std::fabs(o.area2) > 1e-6f)) return;
  const int rowStart = FirstPixelFrom(o.p[o.top].y, y0_, y1_), rowEnd = FirstPixelFrom(o.p[o.bottom].y, y0_, y1_);
  if (rowStart >= rowEnd) return;
  // Clockwise on screen (y down), the corners after the top one run down the right side.
  Side right(o, o.area2 > 0 ? 1 : n - 1, y0_, y1_), left(o, o.area2 > 0 ? n - 1 : 1, y0_, y1_);
  const uint32_t solid = color.Opaque(), weight = Weight(color.a);
  const uint64_t source = Spread(solid) * weight;
  for (int y = rowStart; y < rowEnd; ++y) {
    // The sides are in order wherever the outline does not cross itself; where snapping made a
    // sliver cross over, the row still gets the span between them.
    const float a = left.X(y), b = right.X(y);
    const int xs = FirstPixelFrom(std::min(a, b), x0_, x1_), xe = FirstPixelFrom(std::max(a, b), x0_, x1_);
    if (xs < xe)
      PaintRow(pixels_ + static_cast<ptrdiff_t>(y) * stride_, xs, xe, color.a >= 255, solid, source, weight);
  }
}

void SoftwareRasterizer::FillRowSpans(const Vertex* c, int n) {
  const Rgba color = Rgba8(c[0].color);
  static thread_local RowSpans spans;
  if (color.a == 0 || !spans.Build(c, n, y0_, y1_)) return;
  const uint32_t solid = color.Opaque(), weight = Weight(color.a);
  const uint64_t source = Spread(solid) * weight;
  for (int y = spans.rowStart; y < spans.rowEnd; ++y) {
    const size_t r = static_cast<size_t>(y - spans.rowStart);
    if (!(spans.lo[r] < spans.hi[r])) continue;
    const int xs = FirstPixelFrom(spans.lo[r], x0_, x1_), xe = FirstPixelFrom(spans.hi[r], x0_, x1_);
    if (xs < xe)
      PaintRow(pixels_ + static_cast<ptrdiff_t>(y) * stride_, xs, xe, color.a >= 255, solid, source, weight);
  }
}

void SoftwareRasterizer::FillPieces(const Vertex* vertices, int vertexCount, const int* counts,
                                    int countCount) {
  if (!pixels_ || x0_ >= x1_ || y0_ >= y1_ || !vertices || !counts) return;
  for (int i = 0, at = 0; i < countCount; ++i) {
    if (counts[i] == std::numeric_limits<int>::min()) return;
    const int n = std::abs(counts[i]);
    if (n > vertexCount - at) return;
    if (counts[i] > 0 && n >= 3)
      FillConvexPolygon(vertices + at, n);
    else if (counts[i] < 0)
      Fill(vertices + at, n);
    at += n;
  }
}

void SoftwareRasterizer::FillSoftDiscs(const SoftDisc* discs, int count) {
  if (!pixels_ || x0_ >= x1_ || y0_ >= y1_ || !discs) return;
  for (int i = 0; i < count; ++i) FillSoftDisc(discs[i]);
}

void SoftwareRasterizer::FillSoftDisc(const SoftDisc& disc) {
  const float r = disc.radius;
  if (!std::isfinite(disc.center.x) || !std::isfinite(disc.center.y) || !std::isfinite(r) || !(r > 0.0f)) return;
  const Rgba color = Rgba8(disc.color);
  if (color.a == 0) return;
  const float cx = Snap(disc.center.x), cy = Snap(disc.center.y);
  const float alpha = static_cast<float>(color.a), fall = alpha / r;
  const int rowStart = FirstPixelFrom(cy - r, y0_, y1_), rowEnd = FirstPixelFrom(cy + r, y0_, y1_);
  for (int y = rowStart; y < rowEnd; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - cy, reach2 = r * r - dy * dy;
    if (!(reach2 > 0.0f)) continue;
    const float reach = std::sqrt(reach2);
    const int xs = FirstPixelFrom(cx - reach, x0_, x1_), xe = FirstPixelFrom(cx + reach, x0_, x1_);
    if (xs < xe)
      SoftSpan(pixels_ + static_cast<ptrdiff_t>(y) * stride_, xs, xe, cx, dy * dy, alpha, fall, color.Opaque());
  }
}

void SoftwareRasterizer::BlendCoverage(const uint8_t* coverage, int width, int height, int pitch, int x, int y,
                                       Color color) {
  if (!pixels_ || !coverage || width <= 0 || height <= 0) return;
  const Rgba c = Rgba8(color);
  if (c.a == 0) return;
  const int xs = std::max(x, x0_), xe = static_cast<int>(std::min<int64_t>(int64_t{x} + width, x1_));
  const int ys = std::max(y, y0_), ye = static_cast<int>(std::min<int64_t>(int64_t{y} + height, y1_));
  if (xs >= xe || ys >= ye) return;
  CoverStep steps[256];
  bool byShift = false;
  CoverSteps(c, steps, byShift);
  for (int row = ys; row < ye; ++row) {
    const uint8_t* m = coverage + static_cast<ptrdiff_t>(row - y) * pitch + (xs - x);
    uint32_t* p = pixels_ + static_cast<ptrdiff_t>(row) * stride_;
    for (int px = xs; px < xe; ++px, ++m) {
      // Most of a line's box lies between and around the glyphs: eight untouched pixels at once.
      uint64_t eight = 0;
      if (px + 8 <= xe && (std::memcpy(&eight, m, 8), eight == 0)) {
        px += 7, m += 7;
        continue;
      }
      const CoverStep& s = steps[*m];
      const uint64_t d = Spread(p[px]) * s.keep;
      p[px] = Pack(s.source + (byShift ? (d >> 8) & kLaneBytes : LanesDiv255(d)));
    }
  }
}

}  // namespace engine
