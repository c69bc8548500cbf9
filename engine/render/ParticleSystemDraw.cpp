// Drawing of ParticleSystem: one batch per effect, of convex polygons (discs and squares) or of
// the shape's triangles.
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeLibrary.h"

namespace engine {

namespace {
// Unit circles (diameter 1) with a few corner counts, so small dots stay cheap.
const std::vector<Vector2>& UnitCircle(int segments) {
  // The slot number is the corner count, so 97 slots cover the clamped range 3 to 96. The outer
  // vector keeps its size, so a returned reference stays valid when other counts are built.
  static std::vector<std::vector<Vector2>> cache(97);
  segments = std::clamp(segments, 3, 96);
  auto& c = cache[static_cast<size_t>(segments)];
  if (c.empty()) c = Geometry::Circle({0, 0}, 0.5f, segments);
  return c;
}
// The unit circle's triangles as a zig-zag strip (see Geometry::Triangulate).
const std::vector<int>& UnitDiscTriangles(int segments) {
  static std::vector<std::vector<int>> cache(97);
  segments = std::clamp(segments, 3, 96);
  auto& t = cache[static_cast<size_t>(segments)];
  if (t.empty()) t = Geometry::Triangulate(UnitCircle(segments));
  return t;
}
// n - 2 triangles for n corners (the glow under a shape's triangles).
void AppendDiscTriangles(const Affine2& m, int segments, Color color, std::vector<Vertex>& out) {
  const auto& unit = UnitCircle(segments);
  thread_local std::vector<Vector2> mapped;
  mapped.resize(unit.size());
  // Corners are mapped once and then picked by index, as neighbouring triangles share them.
  for (size_t i = 0; i < unit.size(); ++i) mapped[i] = m(unit[i]);
  for (int i : UnitDiscTriangles(segments)) out.push_back({mapped[static_cast<size_t>(i)], color});
}
// A disc's corners, one polygon of the batch.
void AppendDisc(const Affine2& m, int segments, Color color, std::vector<Vertex>& out, std::vector<int>& counts) {
  const auto& unit = UnitCircle(segments);
  for (Vector2 u : unit) out.push_back({m(u), color});
  counts.push_back(static_cast<int>(unit.size()));
}
}  // namespace

// Glow and bodies are drawn in two passes over all particles, so one particle's glow can't cover
// another's body. Circles collect corners in `out` with one entry per polygon in `counts`; other
// shapes collect plain triangles.
void ParticleSystem::Draw(DrawContext& ctx) {
  if (!renderer.enabled || particles_.empty()) return;
  // Screen vectors of the world axes: every particle maps through them.
  Vector2 o = ctx.ToScreen({0, 0});
  // Taking the origin away removes the camera's offset. These vectors turn world sizes and
  // directions into pixels, while positions go through ToScreen.
  Vector2 ex = ctx.ToScreen({1, 0}) - o, ey = ctx.ToScreen({0, 1}) - o;
  auto screenVec = [&](Vector2 w) { return ex * w.x + ey * w.y; };
  bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
  float scale = local ? std::fabs(transform().lossyScale().x) : 1.0f;
  const Shape* shape = nullptr;
  bool disc = renderer.shape == "circle" || renderer.shape.empty();
  if (!disc) shape = &ShapeLibrary::Get(renderer.shape);
  bool stretch = renderer.renderMode == ParticleSystemRenderMode::Stretch;
  // The glow width is given in pixels of a 720 pixel high target: a width of 4 becomes 6 at height
  // 1080.
  float glow = renderer.glowWidth * static_cast<float>(ctx.device.height()) / 720.0f;
  auto& out = ctx.scratch;
  out.clear();
  out.reserve(particles_.size() * (disc ? 20 : 60) * (glow > 0 ? 2 : 1));
  static thread_local std::vector<int> counts;  // corners of each disc or square
  counts.clear();
  for (int pass = glow > 0 ? 0 : 1; pass < 2; ++pass) {
    for (const Particle& p : particles_) {
      float size = CurrentSize(p) * scale;
      Color c = CurrentColor(p);
      if (size <= 0 || c.a <= 0.002f) continue;
      Vector2 center = ctx.ToScreen(ToWorld(p.position));
      Vector2 ax, ay;
      if (stretch) {
        Vector2 v = local ? transform().TransformVector(p.velocity) : p.velocity;
        float speed = v.magnitude();
        // A particle almost at rest has no direction of its own; it points along x rather than
        // dividing by nearly zero.
        Vector2 d = speed > 1e-4f ? v / speed : Vector2{1, 0};
        // With size 0.5, lengthScale 2, speed 4 and velocityScale 0.1 the particle is 1.0 + 0.4 =
        // 1.4 units long and stays 0.5 wide.
        float length = size * renderer.lengthScale + speed * renderer.velocityScale;
        ax = screenVec(d * length);
        ay = screenVec(Vector2::Perpendicular(d) * size);
      } else {
        ax = screenVec(RotateVector({size, 0}, p.rotation));
        ay = screenVec(RotateVector({0, size}, p.rotation));
      }
      // The unit circle has diameter 1, so ax and ay are full diameters, and half the longer one
      // is the radius.
      float radiusPx = 0.5f * std::max(ax.magnitude(), ay.magnitude());
      if (pass == 0) {
        // Glow: a faint larger disc under every particle.
        float grow = (radiusPx + glow) / std::max(radiusPx, 0.01f);
        // The longer radius gains exactly the glow width: radius 4 with glow 6 grows by 2.5 to 10
        // pixels and gets 10 / 2 + 5 = 10 corners.
        Affine2 g{center, ax * grow, ay * grow};
        if (disc)
          AppendDisc(g, std::clamp(static_cast<int>(radiusPx + glow) / 2 + 5, 6, 20), c.WithAlpha(c.a * 0.25f),
                     out, counts);
        else
          AppendDiscTriangles(g, std::clamp(static_cast<int>(radiusPx + glow) / 2 + 5, 6, 20),
                              c.WithAlpha(c.a * 0.25f), out);
        continue;
      }
      Affine2 m{center, ax, ay};
      if (disc) {
        if (radiusPx < 1.5f) {
          // A few pixels across: a square reads the same and costs two triangles.
          float side = std::max(radiusPx * 1.8f, 1.2f);
          Affine2 sq{center, Vector2{side, 0}, Vector2{0, side}};
          for (Vector2 u : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}})
            out.push_back({sq(u), c});
          // Must equal the number of corners just added, because the device finds each polygon by
          // summing the counts before it.
          counts.push_back(4);
          continue;
        }
        // Corners grow with the size on screen: radius 10 gives 12 + 4 = 16, and 28 is the cap.
        AppendDisc(m, std::clamp(static_cast<int>(radiusPx * 1.2f) + 4, 6, 28), c, out, counts);
      } else {
        shape->AppendFill(m, c, out);
      }
    }
  }
  // For discs `out` holds outlines, not triangles, so it makes sense only together with `counts`.
  if (disc)
    ctx.device.FillConvexPolygons(out.data(), static_cast<int>(out.size()), counts.data(),
                                  static_cast<int>(counts.size()));
  else
    ctx.Fill(out);
}

// With no live particles the bounds are a single point at the transform, and the result is still
// true.
bool ParticleSystem::GetWorldBounds(Bounds2D& out) const {
  if (particles_.empty()) {
    out = {transform().position(), transform().position()};
    return true;
  }
  float maxSize = 0;
  out = {ToWorld(particles_[0].position), ToWorld(particles_[0].position)};
  for (const Particle& p : particles_) {
    out.Encapsulate(ToWorld(p.position));
    maxSize = std::max(maxSize, CurrentSize(p));
  }
  float stretch = renderer.renderMode == ParticleSystemRenderMode::Stretch ? renderer.lengthScale : 1.0f;
  float scale = main.simulationSpace == ParticleSystemSimulationSpace::Local
                    ? std::fabs(transform().lossyScale().x)
                    : 1.0f;
  // The margin is the largest full size, not half of it, plus one unit. A lengthScale below 1
  // doesn't shrink it.
  out = out.Expanded(maxSize * scale * std::max(stretch, 1.0f) + 1.0f);
  return true;
}

}  // namespace engine
