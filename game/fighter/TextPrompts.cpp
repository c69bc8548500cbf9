#include "game/fighter/TextPrompts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/common/ScreenCover.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

using engine::Vector2;

namespace {

// Clamps to [centre - half + margin, centre + half - margin]; when the margin eats the whole
// view the bounds would cross, and the centre is the only sound place.
float ClampInView(float value, float centre, float half, float margin) {
  const float lo = centre - half + margin;
  const float hi = centre + half - margin;
  if (!(lo <= hi)) return centre;
  return std::clamp(value, lo, hi);
}

enum class MarkerEdge { Left, Right, Bottom, Top };

MarkerEdge NearestMarkerEdge(Vector2 goal, Vector2 lo, Vector2 hi) {
  const float d[] = {goal.x - lo.x, hi.x - goal.x, goal.y - lo.y, hi.y - goal.y};
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (d[i] < d[best]) best = i;
  return static_cast<MarkerEdge>(best);
}

// Spreads the values at `slots` of `along` at least `gap` apart in their order, inside
// [lo, hi] where there is room: upward from the lowest, then back down from `hi`.
void SpreadMarkerLine(std::vector<float>& along, std::vector<size_t> slots, float gap, float lo, float hi) {
  if (slots.size() < 2) return;
  std::stable_sort(slots.begin(), slots.end(), [&](size_t a, size_t b) { return along[a] < along[b]; });
  if (lo <= hi) along[slots[0]] = std::max(along[slots[0]], lo);
  for (size_t i = 1; i < slots.size(); ++i)
    along[slots[i]] = std::max(along[slots[i]], along[slots[i - 1]] + gap);
  if (!(lo <= hi) || along[slots.back()] <= hi) return;
  along[slots.back()] = hi;
  for (size_t i = slots.size() - 1; i-- > 0;)
    along[slots[i]] = std::min(along[slots[i]], along[slots[i + 1]] - gap);
}

}  // namespace

std::vector<Vector2> TextPrompts::SpreadMarkers(const std::vector<Vector2>& goals, Vector2 box,
                                                Vector2 cameraPosition, Vector2 view) {
  std::vector<Vector2> out = goals;
  const Vector2 lo = cameraPosition - view / 2.0f;
  const Vector2 hi = cameraPosition + view / 2.0f;
  // The whole label stays in view, not only its centre (where the view has room for it); the
  // edge a marker belongs to is read from its goal before that.
  for (Vector2& g : out) {
    g.x = ClampInView(g.x, cameraPosition.x, view.x / 2.0f, box.x / 2.0f);
    g.y = ClampInView(g.y, cameraPosition.y, view.y / 2.0f, box.y / 2.0f);
  }
  if (out.size() < 2) return out;
  // Markers by the edge they belong to: stacks on the left and right, rows at the bottom and top.
  std::vector<size_t> byEdge[4];
  auto on = [&byEdge](MarkerEdge e) -> std::vector<size_t>& { return byEdge[static_cast<int>(e)]; };
  for (size_t i = 0; i < out.size(); ++i) on(NearestMarkerEdge(goals[i], lo, hi)).push_back(i);
  std::vector<float> ys(goals.size()), xs(goals.size());
  for (size_t i = 0; i < out.size(); ++i) {
    xs[i] = out[i].x;
    ys[i] = out[i].y;
  }
  for (MarkerEdge side : {MarkerEdge::Left, MarkerEdge::Right})
    SpreadMarkerLine(ys, on(side), box.y, lo.y + box.y / 2.0f, hi.y - box.y / 2.0f);
  // Rows keep out of the corners, where the side stacks stand.
  for (MarkerEdge end : {MarkerEdge::Bottom, MarkerEdge::Top})
    SpreadMarkerLine(xs, on(end), box.x, lo.x + box.x, hi.x - box.x);
  for (size_t i = 0; i < goals.size(); ++i) out[i] = {xs[i], ys[i]};
  return out;
}

Vector2 TextPrompts::MarkerGoal(Vector2 bodyPosition, Vector2 offset, Vector2 cameraPosition, Vector2 view) {
  const float margin = offset.magnitude() / 2.0f;
  const Vector2 goal = bodyPosition + offset;
  return {ClampInView(goal.x, cameraPosition.x, view.x / 2.0f, margin),
          ClampInView(goal.y, cameraPosition.y, view.y / 2.0f, margin)};
}

int TextPrompts::DistanceMeters(Vector2 bodyPosition, Vector2 markerPosition, Vector2 offset) {
  const float units = Vector2::Distance(bodyPosition, markerPosition) - offset.magnitude() / 2.0f;
  return std::max(0, engine::Mathf::RoundToInt(units / 10.0f));
}

bool TextPrompts::BodyBox(engine::Bounds2D& out) const {
  bool any = false;
  auto add = [&](const engine::Bounds2D& b) {
    if (!any) {
      out = b;
      any = true;
      return;
    }
    out.Encapsulate(b.min);
    out.Encapsulate(b.max);
  };
  engine::Bounds2D b;
  if (mainSprite && mainSprite->isActiveAndEnabled() && mainSprite->GetWorldBounds(b)) add(b);
  if (followRigidbody)
    for (const engine::Collider2D* c : followRigidbody->GetComponentsInChildren<engine::Collider2D>())
      if (c->enabled() && !c->isTrigger()) add(c->bounds());
  return any;
}

bool TextPrompts::ShowsDistance(const engine::Camera& camera) const {
  if (!followRigidbody || (spiderHealthSystem && spiderHealthSystem->dead)) return false;
  if (ScreenCover::Covered()) return false;
  // A fighter with a leg or its head still in view needs no marker pointing at it.
  engine::Bounds2D box;
  if (!BodyBox(box)) return !(mainSprite && mainSprite->IsVisibleTo(camera));
  return !camera.IsVisible(box);
}

Vector2 TextPrompts::LabelBox() const {
  const float line = textMesh ? textMesh->size * std::fabs(textMesh->transform().lossyScale().y) : 9.0f;
  // Room for "123m" and a little air around it.
  return {line * 3.2f, line * 1.2f};
}

void TextPrompts::ShowTextPrompt(const std::string& text, float timer) {
  _prompt = text;
  Invoke("DismissText", timer, [this] { DismissText(); });
}

void TextPrompts::DismissText() { _prompt.clear(); }

void TextPrompts::Start() {
  if (!textMesh) textMesh = GetComponentInChildren<engine::TextMesh>(true);
  if (textMesh) textMesh->color = textColor;
  _mainCamera = engine::Camera::main(scene());
}

void TextPrompts::Update() {
  if (!_mainCamera || !_mainCamera->isActiveAndEnabled()) _mainCamera = engine::Camera::main(scene());
  engine::Camera* camera = _mainCamera.get();
  if (!camera) return;
  _cameraPosition = camera->transform().position();
  _frustumHeight = camera->visibleHeight();
  _frustumWidth = camera->visibleWidth();
  if (textMesh) textMesh->text.clear();
  if (!followRigidbody || (spiderHealthSystem && spiderHealthSystem->dead)) return;

  const Vector2 body = followRigidbody->position();
  const Vector2 view{_frustumWidth, _frustumHeight};
  const bool shows = ShowsDistance(*camera);
  Vector2 goal = MarkerGoal(body, offset, _cameraPosition, view);
  if (shows) goal = SpreadGoal(*camera, view, goal);
  const Vector2 at = transform().position();
  transform().SetPosition(at + (goal - at) * 0.4f);

  if (!shows) return;
  if (textMesh) textMesh->text = std::to_string(DistanceMeters(body, transform().position(), offset)) + "m";
}

}  // namespace game

namespace game {

namespace {

// The places of the scene's markers that show a distance, laid out once per frame: every marker
// of a frame asks with the same camera and label size, so the first one's layout serves all.
struct MarkersThisFrame : engine::SceneSystem {
  explicit MarkersThisFrame(engine::Scene& s) : scene(s) {}
  engine::Scene& scene;
  int64_t frame = -1;
  Vector2 cameraPosition, view, box;
  // Held weakly: a marker removed since the layout was made reads as null.
  std::vector<engine::Ref<TextPrompts>> shown;
  std::vector<Vector2> goals, places;

  bool Fresh(Vector2 camPos, Vector2 v, Vector2 b) const {
    return frame == engine::Time::frameCount() && cameraPosition == camPos && view == v && box == b;
  }
};

}  // namespace

// Every marker showing a distance takes its own place in one layout of all of them.
Vector2 TextPrompts::SpreadGoal(const engine::Camera& camera, Vector2 view, Vector2 ownGoal) {
  MarkersThisFrame& layout = scene().System<MarkersThisFrame>();
  const Vector2 box = LabelBox();
  if (!layout.Fresh(_cameraPosition, view, box)) {
    layout.frame = engine::Time::frameCount();
    layout.cameraPosition = _cameraPosition;
    layout.view = view;
    layout.box = box;
    layout.shown.clear();
    layout.goals.clear();
    for (TextPrompts* m : scene().FindObjectsOfType<TextPrompts>()) {
      if (m != this && !m->ShowsDistance(camera)) continue;
      layout.shown.emplace_back(m);
      layout.goals.push_back(
          m == this ? ownGoal : MarkerGoal(m->followRigidbody->position(), m->offset, _cameraPosition, view));
    }
    layout.places = SpreadMarkers(layout.goals, box, _cameraPosition, view);
  }
  for (size_t i = 0; i < layout.shown.size(); ++i)
    if (layout.shown[i].get() == this) return layout.places[i];
  // Made after this frame's layout was taken: laid out after the others, without moving them.
  std::vector<Vector2> goals = layout.goals;
  goals.push_back(ownGoal);
  return SpreadMarkers(goals, box, _cameraPosition, view).back();
}

}  // namespace game
