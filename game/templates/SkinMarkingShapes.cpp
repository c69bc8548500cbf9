// The markings a skin draws on a fighter's abdomen. Each fills the abdomen's box (-0.5..0.5,
// y up, the fighter facing +x) and takes the skin's marking colour; they keep inside the
// abdomen's ellipse so the body's outline frames them.
#include "game/templates/SkinMarkingShapes.h"

#include "engine/render/ShapeHelpers.h"
#include "engine/render/ShapeLibrary.h"
#include "game/data/SpiderSkinData.h"

namespace game {

using engine::Shape;
using engine::Vector2;
using namespace engine::shapes;

namespace {

// Three bands across the back, bent like the abdomen.
Shape Stripes() {
  Shape s;
  for (float y : {0.22f, 0.02f, -0.18f}) {
    const float half = 0.4f - std::fabs(y) * 0.6f;
    std::vector<Vector2> band = {{-half, y + 0.03f}};
    Quad(band, {-half, y + 0.03f}, {0, y + 0.12f}, {half, y + 0.03f}, 8);
    band.push_back({half, y - 0.05f});
    Quad(band, {half, y - 0.05f}, {0, y + 0.04f}, {-half, y - 0.05f}, 8);
    s.AddPolygon(band, engine::Color::white(), false);
  }
  return s;
}

Shape Spots() {
  Shape s;
  const struct {
    Vector2 at;
    float r;
  } spots[] = {{{-0.12f, 0.2f}, 0.11f}, {{0.16f, 0.14f}, 0.09f}, {{-0.2f, -0.08f}, 0.08f},
               {{0.06f, -0.04f}, 0.1f}, {{0.24f, -0.16f}, 0.06f}};
  for (const auto& spot : spots) s.AddPolygon(Circ(spot.at, spot.r, 16), engine::Color::white(), false);
  return s;
}

// Two triangles meeting at their tips, down the middle of the back.
Shape Hourglass() {
  Shape s;
  s.AddPolygon({{-0.16f, 0.32f}, {0.16f, 0.32f}, {0.0f, 0.04f}}, engine::Color::white(), false);
  s.AddPolygon({{0.0f, 0.0f}, {0.18f, -0.3f}, {-0.18f, -0.3f}}, engine::Color::white(), false);
  return s;
}

// Two arrow heads pointing the way the fighter faces.
Shape Chevrons() {
  Shape s;
  for (float x : {-0.2f, 0.06f})
    s.AddPolygon({{x, 0.3f}, {x + 0.14f, 0.3f}, {x + 0.32f, 0.0f}, {x + 0.14f, -0.3f}, {x, -0.3f},
                  {x + 0.18f, 0.0f}},
                 engine::Color::white(), false);
  return s;
}

// A cluster of ice shards standing up from the back.
Shape Crystal() {
  Shape s;
  s.AddPolygon({{0.0f, 0.38f}, {0.09f, 0.06f}, {0.0f, -0.22f}, {-0.09f, 0.06f}}, engine::Color::white(), false);
  s.AddPolygon({{-0.26f, 0.2f}, {-0.12f, 0.02f}, {-0.16f, -0.16f}, {-0.28f, 0.0f}}, engine::Color::white(),
               false);
  s.AddPolygon({{0.26f, 0.2f}, {0.28f, 0.0f}, {0.16f, -0.16f}, {0.12f, 0.02f}}, engine::Color::white(), false);
  return s;
}

// Tongues of fire rising from the lower back.
Shape FlameMark() {
  Shape s;
  std::vector<Vector2> p = {{-0.34f, -0.26f}};
  const float peaks[][2] = {{-0.24f, 0.1f}, {-0.08f, 0.34f}, {0.1f, 0.18f}, {0.26f, 0.3f}};
  float x = -0.34f;
  for (const auto& peak : peaks) {
    Quad(p, {x, -0.1f}, {peak[0] - 0.06f, 0.0f}, {peak[0], peak[1]}, 4);
    x = peak[0] + 0.08f;
    Quad(p, {peak[0], peak[1]}, {x, 0.0f}, {x, -0.12f}, 4);
  }
  p.push_back({0.36f, -0.26f});
  Quad(p, {0.36f, -0.26f}, {0.0f, -0.36f}, {-0.34f, -0.26f}, 6);
  p.pop_back();
  s.AddPolygon(p, engine::Color::white(), false);
  return s;
}

Shape Bolt() {
  Shape s;
  s.AddPolygon({{0.08f, 0.36f}, {-0.22f, -0.02f}, {-0.02f, -0.02f}, {-0.12f, -0.36f}, {0.22f, 0.06f},
                {0.02f, 0.06f}},
               engine::Color::white(), false);
  return s;
}

Shape Named(Shape s, const std::string& marking) {
  s.name = SkinMarkingShape(marking);
  return s;
}

}  // namespace

std::string SkinMarkingShape(const std::string& marking) { return SpiderSkinLook::MarkingShape(marking); }

namespace {

// The legs and arms of a fighter standing as the template poses it, for pictures of a fighter on
// screens (which draw no turned sprites). Units of the fighter, its body's centre in the middle
// of a square box 34 units across; the legs' colour is the sprite's.
constexpr float kPortraitSize = 34.0f;

Vector2 PortraitPoint(Vector2 units) { return units / kPortraitSize; }

engine::Shape PortraitLegs() {
  engine::Shape s;
  // Two legs each side, from the hips over the knees to the feet, the inner pair a little steeper.
  const struct {
    Vector2 hip, knee, foot;
  } legs[] = {{{2.6f, 1.2f}, {10.8f, 5.0f}, {15.2f, -7.2f}}, {{1.6f, 0.6f}, {8.4f, 6.0f}, {10.6f, -7.2f}}};
  for (float side : {-1.0f, 1.0f})
    for (const auto& leg : legs) {
      auto at = [side](Vector2 p) { return PortraitPoint({p.x * side, p.y}); };
      s.AddStroke({at(leg.hip), at(leg.knee), at(leg.foot)}, 1.7f / kPortraitSize, engine::Color::white(), true);
    }
  return s;
}

// One arm hanging from the shoulder on the side `side` (+1 in front).
engine::Shape PortraitArm(float side) {
  engine::Shape s;
  s.AddStroke({PortraitPoint({3.6f * side, -0.8f}), PortraitPoint({7.0f * side, -2.0f}),
               PortraitPoint({7.4f * side, -5.4f})},
              1.3f / kPortraitSize, engine::Color::white(), true);
  return s;
}

}  // namespace

void RegisterSkinMarkingShapes() {
  engine::Shape legs = PortraitLegs();
  legs.name = "Skin/Portrait/Legs";
  engine::ShapeLibrary::Register(std::move(legs));
  engine::Shape front = PortraitArm(1.0f);
  front.name = "Skin/Portrait/FrontArm";
  engine::ShapeLibrary::Register(std::move(front));
  engine::Shape back = PortraitArm(-1.0f);
  back.name = "Skin/Portrait/BackArm";
  engine::ShapeLibrary::Register(std::move(back));
  engine::ShapeLibrary::Register(Named(Stripes(), "stripes"));
  engine::ShapeLibrary::Register(Named(Spots(), "spots"));
  engine::ShapeLibrary::Register(Named(Hourglass(), "hourglass"));
  engine::ShapeLibrary::Register(Named(Chevrons(), "chevrons"));
  engine::ShapeLibrary::Register(Named(Crystal(), "crystal"));
  engine::ShapeLibrary::Register(Named(FlameMark(), "flame"));
  engine::ShapeLibrary::Register(Named(Bolt(), "bolt"));
}

}  // namespace game
