/*
 * Turns editable outlines into the convex polygons a collider is built from. Each change to the
 * paths drops the cached pieces and calls ShapeChanged; the split itself waits until the shapes or
 * their count are asked for. An edit to paths_ that left piecesValid_ set would keep the old
 * pieces in use.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonDecomposition.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
  // Like a fresh polygon collider in an editor: a unit pentagon until paths are set.
  CreatePrimitive(5);
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<size_t>(std::max(0, count)));
  piecesValid_ = false;
  ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  static const std::vector<Vector2> kEmpty;
  if (index < 0 || index >= pathCount()) return kEmpty;
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
  if (index < 0) return;
  // Growing leaves the paths in between empty: setting index 3 on a single path adds 1 and 2 with
  // no points, which Decompose skips.
  if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = points;
  piecesValid_ = false;
  ShapeChanged();
}

void PolygonCollider2D::CreatePrimitive(int sides, Vector2 scale, Vector2 offset) {
  sides = std::max(3, sides);
  std::vector<Vector2> pts;
  for (int i = 0; i < sides; ++i) {
    // Starting at 90 degrees puts the first corner straight above the centre; four sides give 90,
    // 180, 270 and 360, a diamond.
    float a = 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(sides);
    pts.push_back(offset + RotateVector({0.5f, 0.0f}, a) * scale);
  }
  paths_ = {pts};
  piecesValid_ = false;
  ShapeChanged();
}

int PolygonCollider2D::shapeCount() const {
  Decompose();
  return static_cast<int>(pieces_.size());
}

void PolygonCollider2D::Decompose() const {
  if (piecesValid_) return;
  pieces_.clear();
  for (size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i].empty()) continue;
    auto parts = polygon::DecomposeConvex(paths_[i], 8);
    if (parts.empty() && isActiveAndEnabled())
      Log::Warn("PolygonCollider2D on \"" + name() + "\": path " + std::to_string(i) +
                " has fewer than three usable corners and is ignored");
    for (auto& p : parts) pieces_.push_back(std::move(p));
  }
  piecesValid_ = true;
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  Decompose();
  for (const auto& piece : pieces_) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // The offset is added here and not stored in pieces_, so a new offset needs no new split.
    for (Vector2 p : piece) s.points.push_back(p + offset());
    out.push_back(std::move(s));
  }
}

}  // namespace engine
