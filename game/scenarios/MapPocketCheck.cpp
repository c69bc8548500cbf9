/*
 * Samples a built map's free space on a grid, floods it from outside and groups the cells the
 * flood missed into pockets. Find does this once with the map at rest, then once for each limit of
 * each hinged piece, turning the real bodies and putting them back afterwards. Each pass uses a
 * new Grid, whose steps must run in order: Sample fills free_, FillFromOutside marks reached_, and
 * Pockets reads both. The physics world of the map must already be the active one.
 */
#include "game/scenarios/MapPocketCheck.h"

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/GroundMover.h"

namespace game {

using engine::Vector2;

namespace {

// The rest pose is stored once, so each turn is worked out from it and not from the previous turn;
// errors can't add up.
struct Hinged {
  engine::Rigidbody2D* body = nullptr;
  Vector2 pivot;
  Vector2 restPosition;
  float restRotation = 0.0f;
  float lower = 0.0f, upper = 0.0f;
};

// A collider that stays where it is: static ground and pieces on a hinge (turned by the check).
bool Blocks(engine::Collider2D& c) {
  if (c.isTrigger()) return false;
  engine::Rigidbody2D* rb = c.attachedRigidbody();
  // A collider without a body counts as static. This test comes first, so a static body blocks
  // even if it carries a GroundMover.
  if (!rb || rb->bodyType() == engine::RigidbodyType2D::Static) return true;
  if (rb->GetComponent<GroundMover>()) return false;
  // Left over are dynamic bodies on a hinge; loose dynamic bodies and kinematic ones do not block.
  return rb->bodyType() == engine::RigidbodyType2D::Dynamic && rb->GetComponent<engine::HingeJoint2D>();
}

std::vector<Hinged> HingedPieces(engine::GameObject& root) {
  std::vector<Hinged> out;
  for (engine::HingeJoint2D* h : root.GetComponentsInChildren<engine::HingeJoint2D>(true)) {
    auto* rb = h->GetComponent<engine::Rigidbody2D>();
    // Without limits there is no end angle to try, so such a piece is only tested where it rests.
    if (!rb || !h->useLimits()) continue;
    out.push_back({rb, h->transform().TransformPoint(h->anchor()), rb->position(), rb->rotation(),
                   h->limits().min, h->limits().max});
  }
  return out;
}

// Swings the body around its pivot, not its own centre: with the pivot at (100, 50) and the rest
// position (110, 50), 180 degrees puts it at (90, 50). Zero degrees restores the rest pose.
void Turn(const Hinged& h, float degrees) {
  h.body->SetRotation(h.restRotation + degrees);
  h.body->SetPosition(h.pivot + engine::RotateVector(h.restPosition - h.pivot, degrees));
}

class Grid {
 public:
  // The + 1 makes room for samples on both edges: a width of 100 gives 100 / 4 + 1 = 26 columns,
  // at 0, 4 and so on up to 100. A width of 102 also gives 26, as the division is cut to a whole
  // number.
  Grid(Vector2 min, Vector2 max)
      : min_(min),
        w_(static_cast<int>((max.x - min.x) / MapPocketCheck::kCell) + 1),
        h_(static_cast<int>((max.y - min.y) / MapPocketCheck::kCell) + 1),
        free_(static_cast<size_t>(w_ * h_), false),
        reached_(free_.size(), false) {}

  Vector2 At(int x, int y) const {
    return min_ + Vector2{static_cast<float>(x), static_cast<float>(y)} * MapPocketCheck::kCell;
  }

  // A cell is free when the probe circle around its point touches no blocking collider; triggers
  // and loose pieces found by the query are ignored.
  void Sample(engine::LayerMask mask) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        bool open = true;
        for (engine::Collider2D* c :
             engine::Physics2D::OverlapCircleAll(At(x, y), MapPocketCheck::kProbeRadius, mask))
          if (c && Blocks(*c)) open = false;
        free_[Index(x, y)] = open;
      }
  }

  // From every free cell on the top row and the two sides: the open arena.
  void FillFromOutside() {
    std::deque<std::pair<int, int>> todo;
    auto seed = [&](int x, int y) {
      // Cells are marked when queued, not when taken out, so a cell enters the queue at most once.
      if (free_[Index(x, y)] && !reached_[Index(x, y)]) {
        reached_[Index(x, y)] = true;
        todo.emplace_back(x, y);
      }
    };
    // The bottom row gets no seeds of its own apart from its corners, so a space that opens only
    // downwards still counts as a pocket.
    for (int x = 0; x < w_; ++x) seed(x, h_ - 1);
    for (int y = 0; y < h_; ++y) {
      seed(0, y);
      seed(w_ - 1, y);
    }
    while (!todo.empty()) {
      auto [x, y] = todo.front();
      todo.pop_front();
      // Only the four straight neighbours connect; two free cells that touch at a corner do not
      // form a way out.
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < w_ && ny < h_) seed(nx, ny);
      }
    }
  }

  // Free cells the fill missed, grouped by touching neighbours. When the fill found no open
  // arena (a closed cave: the bounds' edges are rock), the largest group is the arena.
  std::vector<MapPocketCheck::Pocket> Pockets(const std::string& pose) {
    // Must be read before the loop below, because Group marks its cells in reached_ as well.
    const bool outsideFound = std::find(reached_.begin(), reached_.end(), true) != reached_.end();
    std::vector<MapPocketCheck::Pocket> out;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        if (!free_[Index(x, y)] || reached_[Index(x, y)]) continue;
        out.push_back(Group(x, y, pose));
      }
    if (!outsideFound && !out.empty()) {
      // With groups of 900, 12 and 3 cells, the 900 is taken as the arena and the other two are
      // reported.
      auto arena = std::max_element(out.begin(), out.end(),
                                    [](const auto& a, const auto& b) { return a.cells < b.cells; });
      out.erase(arena);
    }
    return out;
  }

 private:
  // Row by row: with 26 columns, cell (3, 2) is at 2 * 26 + 3 = 55.
  size_t Index(int x, int y) const { return static_cast<size_t>(y * w_ + x); }

  // Collects one whole group and marks it reached, so the scan in Pockets won't start it again.
  // The start cell is always counted, which keeps the division for the centre away from zero. The
  // centre is the mean of the sample points and can lie outside a bent pocket.
  MapPocketCheck::Pocket Group(int sx, int sy, const std::string& pose) {
    MapPocketCheck::Pocket p{{}, 0, pose};
    std::deque<std::pair<int, int>> todo{{sx, sy}};
    reached_[Index(sx, sy)] = true;
    Vector2 sum;
    while (!todo.empty()) {
      auto [x, y] = todo.front();
      todo.pop_front();
      sum = sum + At(x, y);
      ++p.cells;
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
        if (!free_[Index(nx, ny)] || reached_[Index(nx, ny)]) continue;
        reached_[Index(nx, ny)] = true;
        todo.emplace_back(nx, ny);
      }
    }
    p.centre = sum / static_cast<float>(p.cells);
    return p;
  }

  Vector2 min_;
  // Members are initialised in declaration order: the sizes must stay ahead of free_, and free_
  // ahead of reached_, which copies its size.
  int w_, h_;
  std::vector<bool> free_, reached_;
};

std::vector<MapPocketCheck::Pocket> PocketsNow(Vector2 min, Vector2 max, const std::string& pose) {
  Grid grid(min, max);
  grid.Sample(engine::LayerMask::GetMask({"World", "DynamicWorld"}));
  grid.FillFromOutside();
  return grid.Pockets(pose);
}

}  // namespace

std::vector<MapPocketCheck::Pocket> MapPocketCheck::Find(engine::GameObject& mapRoot, Vector2 boundsMin,
                                                         Vector2 boundsMax) {
  std::vector<Pocket> pockets = PocketsNow(boundsMin, boundsMax, "rest");
  for (const Hinged& h : HingedPieces(mapRoot)) {
    // One piece is turned at a time while the others rest, so combinations are not tried. A pocket
    // that exists in several poses is listed once for each: beside a single seesaw, a fixed pocket
    // appears three times.
    for (float angle : {h.lower, h.upper}) {
      Turn(h, angle);
      const std::string pose = h.body->gameObject().name + " at " + std::to_string(static_cast<int>(angle));
      for (const Pocket& p : PocketsNow(boundsMin, boundsMax, pose)) pockets.push_back(p);
    }
    // Back to rest before the next piece is tried, and so that the map is left as it was found.
    Turn(h, 0.0f);
  }
  return pockets;
}

}  // namespace game
