// Built-in game pieces: weapons, projectiles, fighter parts, arena props and effects. Weapons
// and projectiles point along +x; everything fills the box -0.5..0.5 (y up).
#include "engine/render/ShapeHelpers.h"
#include "engine/render/ShapeLibrary.h"

namespace engine::detail {

using namespace engine::shapes;

namespace {
// Adds a highlight without an outline and marks it fixedColor. Parts stack in the order they are
// added, so call this after the part the highlight lies on.
void Shine(Shape& s, const std::vector<Vector2>& poly) {
  ShapePart& p = s.AddPolygon(poly, kShine, false);
  p.fixedColor = true;
}
// Same flag as Shine, but with a free choice of colour and outline. Parts added straight through
// AddPolygon, even white ones such as the crate's brace, do not get the flag here.
ShapePart& Fixed(Shape& s, const std::vector<Vector2>& poly, Color c, bool outlined = false) {
  ShapePart& p = s.AddPolygon(poly, c, outlined);
  p.fixedColor = true;
  return p;
}

Shape Blade() {
  Shape s("blade");  // an energy blade: bright core over a coloured edge
  s.AddPolygon({{-0.5f, -0.3f}, {0.28f, -0.5f}, {0.5f, 0}, {0.28f, 0.5f}, {-0.5f, 0.3f}});
  Fixed(s, {{-0.46f, -0.1f}, {0.3f, -0.2f}, {0.44f, 0}, {0.3f, 0.2f}, {-0.46f, 0.1f}}, Color(1, 1, 1, 0.85f));
  return s;
}

Shape Bullet() {
  Shape s("bullet");
  std::vector<Vector2> p = {{-0.5f, -0.5f}, {0.1f, -0.5f}};
  // Two mirrored curves meet at the tip (0.5, 0); the flat back is the straight side that closes
  // the outline.
  Quad(p, {0.1f, -0.5f}, {0.5f, -0.45f}, {0.5f, 0}, 6);
  Quad(p, {0.5f, 0}, {0.5f, 0.45f}, {0.1f, 0.5f}, 6);
  p.push_back({-0.5f, 0.5f});
  s.AddPolygon(p);
  Shine(s, Box({-0.4f, 0.12f}, {0.15f, 0.3f}));
  return s;
}

Shape Rocket() {
  Shape s("rocket");
  // The fins go in first so the body hides their inner part: the body starts at x = -0.38 and is
  // 0.22 high each way, while the fins run on to x = -0.22, where they are only 0.2 high.
  s.AddPolygon({{-0.5f, -0.5f}, {-0.22f, -0.2f}, {-0.22f, 0.2f}, {-0.5f, 0.5f}}, kShade);  // fins
  std::vector<Vector2> body = {{-0.38f, -0.22f}, {0.18f, -0.22f}};
  Quad(body, {0.18f, -0.22f}, {0.46f, -0.16f}, {0.5f, 0}, 6);
  Quad(body, {0.5f, 0}, {0.46f, 0.16f}, {0.18f, 0.22f}, 6);
  body.push_back({-0.38f, 0.22f});
  s.AddPolygon(body);
  s.AddPolygon(Box({0.12f, -0.22f}, {0.2f, 0.22f}), kDark, false);
  Fixed(s, Circ({-0.04f, 0.0f}, 0.09f, 14), Color::FromHex(0xBDEBFF), true);
  return s;
}

Shape Grenade() {
  Shape s("grenade");
  s.AddPolygon(Box({-0.08f, 0.22f}, {0.22f, 0.42f}), kShade);
  s.AddPolygon({{0.02f, 0.42f}, {0.12f, 0.42f}, {0.34f, 0.08f}, {0.26f, 0.04f}}, kShade);  // lever
  s.AddRing({-0.2f, 0.38f}, 0.11f, 0.06f, kShade, true, 16);                               // pin
  s.AddPolygon(Ellipse({0, -0.14f}, 0.36f, 0.36f, 32));
  // Centred on y = -0.14, the height of the body's centre, because only there is the disc as wide
  // as the band (0.36 each way). Moved up or down, the band's ends would stick out.
  s.AddPolygon(Box({-0.36f, -0.18f}, {0.36f, -0.1f}), kShade, false);
  Shine(s, Ellipse({-0.13f, 0.0f}, 0.08f, 0.1f, 12));
  return s;
}

Shape Mine() {
  Shape s("mine");
  s.AddPolygon(RoundBox({-0.5f, -0.5f}, {0.5f, -0.26f}, 0.06f), kShade);
  // Only the upper half of the ellipse. Its flat side at y = -0.28 lies 0.02 below the top of the
  // base, so no gap shows between them.
  s.AddPolygon(Ellipse({0, -0.28f}, 0.4f, 0.5f, 24, 0, 180));
  Fixed(s, Circ({0, 0.04f}, 0.1f, 14), Color::FromHex(0xFF3B30), true);
  return s;
}

Shape Crate() {
  Shape s("crate");
  s.AddPolygon(Box({-0.5f, -0.5f}, {0.5f, 0.5f}));
  s.AddPolygon(Box({-0.4f, -0.4f}, {0.4f, 0.4f}), kLight, true);
  s.AddStroke({{-0.36f, -0.36f}, {0.36f, 0.36f}}, 0.14f, Color::white(), true);
  return s;
}

Shape Body() {
  Shape s("spiderBody");
  s.AddPolygon(Ellipse({}, 0.5f, 0.42f, 40));
  Shine(s, Ellipse({-0.14f, 0.18f}, 0.18f, 0.1f, 16));
  return s;
}

Shape Head() {
  Shape s("head");
  s.AddPolygon(Circ({}, 0.5f, 36));
  Fixed(s, Circ({-0.17f, 0.08f}, 0.16f, 18), Color::white(), true);
  Fixed(s, Circ({0.19f, 0.08f}, 0.16f, 18), Color::white(), true);
  // Both pupils sit 0.05 right of and 0.02 below their eye's centre, so the face looks towards +x.
  // That offset is about 0.054, and with the radius 0.075 it stays inside the white's 0.16.
  Fixed(s, Circ({-0.12f, 0.06f}, 0.075f, 12), Color::FromHex(0x111111));
  Fixed(s, Circ({0.24f, 0.06f}, 0.075f, 12), Color::FromHex(0x111111));
  return s;
}

Shape Eye() {
  Shape s("eye");
  Fixed(s, Circ({}, 0.5f, 28), Color::white(), true);
  Fixed(s, Circ({0.12f, 0}, 0.24f, 18), Color::FromHex(0x111111));
  // The glint has to come after the pupil or it would be hidden. It lies wholly within it: about
  // 0.128 from the pupil's centre plus its own 0.08 is less than 0.24.
  Fixed(s, Circ({0.04f, 0.1f}, 0.08f, 10), Color::white());
  return s;
}

Shape Drop() {
  Shape s("drop");
  std::vector<Vector2> p = {{0, 0.5f}};
  Quad(p, {0, 0.5f}, {0.18f, 0.12f}, {0.34f, -0.12f}, 6);
  // The outline runs clockwise from the tip, so the arc goes from 0 to -180 degrees, right to left
  // through the bottom. Its first point is skipped since the right-hand curve has just ended
  // beside it.
  auto bottom = Ellipse({0, -0.16f}, 0.34f, 0.34f, 16, 0, -180);
  p.insert(p.end(), bottom.begin() + 1, bottom.end());
  Quad(p, {-0.34f, -0.12f}, {-0.18f, 0.12f}, {0, 0.5f}, 6);
  // The last curve ends on the tip, which is already the first point; a closed outline must not
  // hold it twice.
  p.pop_back();
  s.AddPolygon(p);
  Shine(s, Ellipse({-0.12f, -0.12f}, 0.07f, 0.1f, 10));
  return s;
}

Shape Saw() {
  Shape s("saw");
  s.AddPolygon(Star(14, 0.5f, 0.4f, 0));
  s.AddPolygon(Circ({}, 0.3f, 28), kShade, false);
  s.AddPolygon(Circ({}, 0.1f, 14), kDark);
  return s;
}

// Shared build of the simpler guns. barrelY0 is where the grip meets the body and barrelY1 the top
// that the highlight is measured from: 0.42 puts it at 0.32 to 0.38.
Shape Gun(const std::string& name, std::vector<Vector2> body, float barrelY0, float barrelY1) {
  Shape s(name);
  s.AddPolygon({{-0.3f, barrelY0}, {-0.12f, barrelY0}, {-0.2f, -0.5f}, {-0.42f, -0.5f}}, kShade);  // grip
  s.AddPolygon(body);
  Shine(s, Box({-0.3f, barrelY1 - 0.1f}, {0.3f, barrelY1 - 0.04f}));
  return s;
}

Shape Explosion() {
  Shape s("explosion");
  std::vector<Vector2> p;
  for (int i = 0; i < 22; ++i) {
    float a = 360.0f * static_cast<float>(i) / 22.0f;
    // Even points are the 11 tips; the notches between them alternate between 0.3 and 0.36 so the
    // burst looks uneven. With an odd number of notches, the two beside the first tip (i = 1 and
    // 21) are both 0.3.
    float r = i % 2 == 0 ? 0.5f : (i % 4 == 1 ? 0.3f : 0.36f);
    p.push_back(RotateVector({r, 0}, a));
  }
  s.AddPolygon(p);
  s.AddPolygon(Star(9, 0.3f, 0.18f, 10), Color(1.0f, 1.0f, 0.55f), false);
  return s;
}

Shape Flame() {
  Shape s("flame");
  std::vector<Vector2> p = {{0, 0.5f}};
  Quad(p, {0, 0.5f}, {0.46f, 0.0f}, {0.26f, -0.42f}, 8);
  // The control point lies below the box, but the curve only goes half-way towards it: its lowest
  // point is (-0.42 - 0.56) / 2 = -0.49.
  Quad(p, {0.26f, -0.42f}, {0, -0.56f}, {-0.26f, -0.42f}, 4);
  Quad(p, {-0.26f, -0.42f}, {-0.46f, 0.0f}, {0, 0.5f}, 8);
  p.pop_back();
  s.AddPolygon(p);
  s.AddPolygon(Moved(Ellipse({}, 0.15f, 0.22f, 16), {0, -0.22f}), Color(1.0f, 1.0f, 0.6f), false);
  return s;
}
}  // namespace

// Builds every shape afresh on each call. A shape's name is the string given to its constructor,
// which can differ from the function's: Body makes "spiderBody".
std::vector<Shape> GamePieceShapes() {
  std::vector<Shape> v;
  v.push_back(Blade());
  v.push_back(Bullet());
  v.push_back(Rocket());
  v.push_back(Grenade());
  v.push_back(Mine());
  v.push_back(Crate());
  v.push_back(Body());
  v.push_back(Head());
  v.push_back(Eye());
  v.push_back(Drop());
  v.push_back(Saw());
  v.push_back(Explosion());
  v.push_back(Flame());
  {
    Shape leg("leg");  // a limb segment: a capsule that stays round at any length
    leg.AddPolygon(Box({-0.5f, -0.5f}, {0.5f, 0.5f}));
    // Half the side of the box, so the corner arcs meet and the ends become half circles. The
    // platform's 0.18 leaves straight sides between its corners.
    leg.sliceRadius = 0.5f;
    v.push_back(std::move(leg));
    Shape plat("platform");  // an arena ground piece: rounded slab with a lighter top
    plat.AddPolygon(Box({-0.5f, -0.5f}, {0.5f, 0.5f}));
    plat.sliceRadius = 0.18f;
    v.push_back(std::move(plat));
  }
  {
    Shape sp("spike");
    sp.AddPolygon({{0, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}});
    v.push_back(std::move(sp));
    Shape row("spikes");
    row.outlineFirst = true;
    for (int i = 0; i < 4; ++i) {
      // Left corner of each spike: -0.5, -0.25, 0 and 0.25. Each base is 0.25 wide, so neighbours
      // touch and the last one ends at 0.5.
      float x0 = -0.5f + 0.25f * static_cast<float>(i);
      row.AddPolygon({{x0 + 0.125f, 0.5f}, {x0, -0.5f}, {x0 + 0.25f, -0.5f}});
    }
    v.push_back(std::move(row));
  }
  {
    Shape p("portal");
    // The faint disc lies under both rings and shows through between them and in the middle.
    p.AddPolygon(Ellipse({}, 0.5f, 0.5f, 40), Color(1, 1, 1, 0.35f), false);
    p.AddRing({}, 0.5f, 0.4f);
    p.AddRing({}, 0.3f, 0.24f, Color(1, 1, 1, 0.7f), false);
    v.push_back(std::move(p));
  }
  {
    Shape b("barrel");
    b.AddPolygon(RoundBox({-0.4f, -0.5f}, {0.4f, 0.5f}, 0.1f));
    // The hoops span the full width, which works because the rounded corners only begin beyond 0.4
    // above and below the middle.
    b.AddPolygon(Box({-0.4f, 0.2f}, {0.4f, 0.28f}), kDark, false);
    b.AddPolygon(Box({-0.4f, -0.28f}, {0.4f, -0.2f}), kDark, false);
    Shine(b, Box({-0.28f, -0.4f}, {-0.18f, 0.4f}));
    v.push_back(std::move(b));
  }
  v.push_back(Gun("pistol", {{-0.5f, -0.02f}, {0.5f, -0.02f}, {0.5f, 0.42f}, {-0.5f, 0.42f}}, -0.02f, 0.42f));
  v.push_back(Gun("rifle",
                  {{-0.5f, -0.12f},
                   {-0.2f, 0.0f},
                   {0.5f, 0.0f},
                   {0.5f, 0.2f},
                   {0.14f, 0.2f},
                   {0.14f, 0.32f},
                   {-0.22f, 0.32f},
                   {-0.5f, 0.2f}},
                  0.0f, 0.32f));
  // The lower edge slopes, from about -0.072 to -0.047 across the top of the grip, so -0.06 is a
  // height between the two.
  v.push_back(Gun("shotgun", {{-0.5f, -0.1f}, {0.5f, 0.04f}, {0.5f, 0.3f}, {-0.5f, 0.3f}}, -0.06f, 0.3f));
  {
    Shape l("launcher");
    // Not made with Gun, whose grip sits further back. This grip reaches 0.02 into the tube, which
    // is drawn over it.
    l.AddPolygon({{-0.14f, -0.1f}, {0.04f, -0.1f}, {-0.04f, -0.5f}, {-0.22f, -0.5f}}, kShade);
    l.AddPolygon(RoundBox({-0.5f, -0.12f}, {0.5f, 0.32f}, 0.05f));
    // The muzzle stands out 0.04 above and below the tube, and the highlight stops short of it at
    // x = 0.3.
    l.AddPolygon(Box({0.38f, -0.16f}, {0.5f, 0.36f}), kShade);
    Shine(l, Box({-0.4f, 0.2f}, {0.3f, 0.26f}));
    v.push_back(std::move(l));
  }
  {
    Shape h("hilt");  // the handle of an energy blade
    h.AddPolygon(RoundBox({-0.5f, -0.3f}, {0.36f, 0.3f}, 0.1f));
    // The guard overlaps the handle by 0.06, so the two stay joined despite the handle's rounded
    // corners.
    h.AddPolygon(Box({0.3f, -0.5f}, {0.5f, 0.5f}), kShade);
    h.AddPolygon(Box({-0.3f, -0.3f}, {-0.2f, 0.3f}), kDark, false);
    v.push_back(std::move(h));
  }
  return v;
}

}  // namespace engine::detail
