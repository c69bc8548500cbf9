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

std::string SkinMarkingShape(const std::string& marking) {
  return marking.empty() || marking == "none" ? "" : "Skin/Marking/" + marking;
}

void RegisterSkinMarkingShapes() {
  engine::ShapeLibrary::Register(Named(Stripes(), "stripes"));
  engine::ShapeLibrary::Register(Named(Spots(), "spots"));
  engine::ShapeLibrary::Register(Named(Hourglass(), "hourglass"));
  engine::ShapeLibrary::Register(Named(Chevrons(), "chevrons"));
  engine::ShapeLibrary::Register(Named(Crystal(), "crystal"));
  engine::ShapeLibrary::Register(Named(FlameMark(), "flame"));
  engine::ShapeLibrary::Register(Named(Bolt(), "bolt"));
}

}  // namespace game
