// The built-in figures and icons. Shapes fill the box -0.5..0.5 (y up); part tints multiply the
// sprite colour, so one shape serves every colour.
#include "engine/render/ShapeHelpers.h"
#include "engine/render/ShapeLibrary.h"

namespace engine::detail {

using namespace engine::shapes;

namespace {
Shape Make(const std::string& name, const std::vector<Vector2>& outline) {
  Shape s(name);
  s.AddPolygon(outline);
  return s;
}
// `fixedColor` makes the tint the colour itself instead of a multiplier, so the highlight stays
// white on a red sprite. Sprite alpha still counts: at 0.5 the shine is drawn at 0.45 * 0.5 =
// 0.225. The returned reference must be used before another part is added, since `parts` may
// reallocate.
void Shine(Shape& s, const std::vector<Vector2>& poly) {
  ShapePart& p = s.AddPolygon(poly, kShine, false);
  p.fixedColor = true;
}

// Samples a parametric heart curve, starting at the notch and going round by the right side. The
// raw curve spans x -16..16 and y about -17..12, so the divisors and the 2.5 shift centre it in
// the unit box: the bottom tip lands at (-17 + 2.5) / 30 = -0.48. Stopping before i = 48 avoids
// repeating the first corner.
std::vector<Vector2> HeartOutline(float scale, Vector2 c) {
  std::vector<Vector2> p;
  for (int i = 0; i < 48; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / 48.0f;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back(c + Vector2{x / 33.0f, (y + 2.5f) / 30.0f} * scale);
  }
  return p;
}

// Parts are drawn in the order added: rim, darker face, star, shine. At small sizes the outlined
// discs are thinned by ForScreenSize (44 corners, step 3, leaves 15), while the star and shine,
// having no outline, are copied as they are.
Shape Coin() {
  Shape s("coin");
  s.AddPolygon(Circ({}, 0.5f, 44));
  s.AddPolygon(Circ({}, 0.36f, 40), kShade);
  s.AddPolygon(Star(5, 0.2f, 0.09f), kLight, false);
  Shine(s, Ellipse({-0.2f, 0.22f}, 0.1f, 0.06f, 16));
  return s;
}

// The facets reuse the body's corners and carry no outline, so the dark line runs round the whole
// stone and not between facets. The areas they leave uncovered, such as the lower right, show the
// plain sprite colour.
Shape Gem() {
  Shape s("gem");
  s.AddPolygon({{-0.5f, 0.14f}, {-0.26f, 0.42f}, {0.26f, 0.42f}, {0.5f, 0.14f}, {0, -0.48f}});
  s.AddPolygon({{-0.26f, 0.42f}, {0.26f, 0.42f}, {0.13f, 0.14f}, {-0.13f, 0.14f}}, kLighter, false);
  s.AddPolygon({{-0.5f, 0.14f}, {-0.13f, 0.14f}, {0, -0.48f}}, kShade, false);
  s.AddPolygon({{-0.13f, 0.14f}, {0.13f, 0.14f}, {0, -0.48f}}, kLight, false);
  return s;
}

// An open hand, palm toward the viewer: four fingers, a thumb to the left, the palm below.
Shape Hand() {
  Shape s("hand");
  const float tops[] = {0.3f, 0.42f, 0.38f, 0.24f};
  for (int i = 0; i < 4; ++i) {
    // Finger centres fall at -0.2, -0.05, 0.1 and 0.25; each is 0.12 wide, leaving gaps of 0.03.
    const float x = -0.2f + 0.15f * static_cast<float>(i);
    s.AddPolygon(RoundBox({x - 0.06f, -0.05f}, {x + 0.06f, tops[i]}, 0.06f));
  }
  // Built around the origin because Moved rotates about the origin before it shifts; a box already
  // in place would swing away. The 40 degree turn leans the thumb's top to the left.
  s.AddPolygon(Moved(RoundBox({-0.07f, -0.16f}, {0.07f, 0.16f}, 0.07f), {-0.3f, -0.12f}, 40.0f));
  // Added last: the palm's top at 0.04 lies above the finger bottoms at -0.05, so it covers their
  // lower ends.
  s.AddPolygon(RoundBox({-0.28f, -0.46f}, {0.32f, 0.04f}, 0.14f));
  return s;
}

Shape Shield() {
  // Quad leaves out its start point, so the curve's start must already be the last entry in the
  // list. The half begins and ends on x = 0, and MirrorX skips those two points, turning 14 points
  // into 26 with no duplicates on the axis.
  std::vector<Vector2> half = {{0, 0.4f}, {0.2f, 0.46f}, {0.42f, 0.42f}, {0.42f, 0.05f}};
  Quad(half, {0.42f, 0.05f}, {0.38f, -0.32f}, {0, -0.5f}, 10);
  Shape s("shield");
  s.AddPolygon(MirrorX(half));
  // This panel is not mirrored, so the light tint falls on the right half and the left keeps the
  // sprite colour.
  std::vector<Vector2> inner = {{0, 0.3f}, {0.16f, 0.35f}, {0.31f, 0.32f}, {0.31f, 0.04f}};
  Quad(inner, {0.31f, 0.04f}, {0.28f, -0.24f}, {0, -0.37f}, 8);
  inner.push_back({0, 0.3f});
  s.AddPolygon(inner, kLight, false);
  return s;
}

Shape Ammo() {
  Shape s("ammo");
  std::vector<Vector2> tip = {{-0.17f, 0.1f}, {0.17f, 0.1f}};
  Quad(tip, {0.17f, 0.1f}, {0.17f, 0.38f}, {0, 0.5f}, 8);
  Quad(tip, {0, 0.5f}, {-0.17f, 0.38f}, {-0.17f, 0.1f}, 8);
  // The second curve ends on the tip's first corner, (-0.17, 0.1); dropping it keeps the loop free
  // of a zero-length edge. The case below reaches up to 0.12 and so overlaps the tip's base.
  tip.pop_back();
  s.AddPolygon(tip, Color(1.0f, 0.62f, 0.42f));
  s.AddPolygon(Box({-0.19f, -0.4f}, {0.19f, 0.12f}));
  s.AddPolygon(Box({-0.23f, -0.5f}, {0.23f, -0.4f}), kShade);
  Shine(s, Box({-0.13f, -0.34f}, {-0.07f, 0.06f}));
  return s;
}

Shape Snowflake() {
  Shape s("snowflake");
  // The strokes overlap at the centre and at the branch roots. With outlines drawn before fills,
  // the later fills cover the lines there and the flake reads as one figure.
  s.outlineFirst = true;
  for (int i = 0; i < 6; ++i) {
    float a = 90.0f + 60.0f * static_cast<float>(i);
    Vector2 d = RotateVector({1, 0}, a);
    s.AddStroke({{0, 0}, d * 0.46f}, 0.08f, Color::white(), true);
    for (float side : {-1.0f, 1.0f}) {
      // Both branches leave the arm at 0.26 of its direction, 45 degrees to either side, and end
      // about 0.26 + 0.14 * 0.71 = 0.36 along it, short of the arm's tip at 0.46.
      Vector2 b = d * 0.26f;
      s.AddStroke({b, b + RotateVector(d, 45 * side) * 0.14f}, 0.06f, Color::white(), true);
    }
  }
  return s;
}

Shape Cloud() {
  Shape s("cloud");
  // Without this, each puff's outline would show as an arc across the puffs added before it.
  s.outlineFirst = true;
  s.AddPolygon(RoundBox({-0.45f, -0.3f}, {0.45f, 0.0f}, 0.15f));
  s.AddPolygon(Circ({-0.2f, 0.0f}, 0.2f, 28));
  s.AddPolygon(Circ({0.1f, 0.1f}, 0.28f, 32));
  s.AddPolygon(Circ({0.3f, -0.05f}, 0.17f, 24));
  return s;
}

Shape Gear(const std::string& name, int teeth) {
  std::vector<Vector2> p;
  for (int i = 0; i < teeth; ++i) {
    float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(teeth),
          w = 360.0f / static_cast<float>(teeth);
    // Pairs are (fraction of one tooth's span, radius): up the flank, across the tip, down the
    // other flank. With 8 teeth the span is 45 degrees, so the corners sit at 0, 8.1, 22.5 and
    // 30.6 degrees, and the remaining 14.4 form the valley before the next tooth.
    for (auto [f, r] :
         {std::pair{0.0f, 0.36f}, std::pair{0.18f, 0.5f}, std::pair{0.5f, 0.5f}, std::pair{0.68f, 0.36f}})
      p.push_back(RotateVector({r, 0}, a0 + w * f));
  }
  Shape s(name);
  s.AddPolygon(p);
  // The hub is a dark disc laid on top, not a hole, because a polygon part is a single loop.
  s.AddPolygon(Circ({}, 0.18f, 24), kDark);
  return s;
}
}  // namespace

// Each shape's name becomes its key in the library, so names must differ or the later entry
// replaces the earlier. "square" has to stay in this list: ShapeLibrary::Get falls back on it for
// unknown names.
std::vector<Shape> BuiltinShapes() {
  std::vector<Shape> v;
  // --- basic figures ---
  v.push_back(Make("square", Box({-0.5f, -0.5f}, {0.5f, 0.5f})));
  v.push_back(Make("circle", Circ({}, 0.5f, 48)));
  v.push_back(Make("triangle", {{0, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}));
  v.push_back(Make("diamond", {{0, 0.5f}, {-0.5f, 0}, {0, -0.5f}, {0.5f, 0}}));
  // Starting at 0 degrees puts corners at the far left and right with flat edges above and below,
  // so the height is about 0.87 of the width.
  v.push_back(Make("hexagon", Regular(6, 0.5f, 0)));
  v.push_back(Make("star", Star(5, 0.5f, 0.21f)));
  v.push_back(Make("spark", Star(4, 0.5f, 0.1f)));
  {
    Shape s = Make("capsule", Box({-0.5f, -0.5f}, {0.5f, 0.5f}));
    // The stored outline is a plain box; the round corners appear when Sliced rebuilds it for a
    // drawn size. At 200 by 50 the radius is 0.5 * 50 = 25, giving half-circle ends, while
    // "roundedBox" gets 0.22 * 50 = 11.
    s.sliceRadius = 0.5f;
    v.push_back(std::move(s));
    Shape r = Make("roundedBox", Box({-0.5f, -0.5f}, {0.5f, 0.5f}));
    r.sliceRadius = 0.22f;
    v.push_back(std::move(r));
  }
  {
    Shape ring("ring");
    ring.AddRing({}, 0.5f, 0.38f);
    v.push_back(std::move(ring));
    Shape soft("softCircle");  // a dot whose rim fades out: particles and glows
    // The fade comes from stacking: with ordinary alpha blending the middle band reaches 1 - 0.65
    // * 0.3 = 0.805, between the rim's 0.35 and the solid core. Outlines are off, as they would
    // draw dark circles at each step; parts without loops get no glow either.
    soft.AddPolygon(Circ({}, 0.5f, 32), Color(1, 1, 1, 0.35f), false);
    soft.AddPolygon(Circ({}, 0.36f, 28), Color(1, 1, 1, 0.7f), false);
    soft.AddPolygon(Circ({}, 0.22f, 24), Color::white(), false);
    v.push_back(std::move(soft));
  }
  // --- icons ---
  v.push_back(Coin());
  v.push_back(Gem());
  v.push_back(Make("arrow", {{-0.5f, -0.13f},
                             {0.06f, -0.13f},
                             {0.06f, -0.38f},
                             {0.5f, 0},
                             {0.06f, 0.38f},
                             {0.06f, 0.13f},
                             {-0.5f, 0.13f}}));
  {
    Shape h("heart");
    h.AddPolygon(HeartOutline(1.0f, {}));
    Shine(h, Ellipse({-0.22f, 0.2f}, 0.1f, 0.07f, 16));
    v.push_back(std::move(h));
  }
  v.push_back(Make("lightning", {{0.1f, 0.5f},
                                 {-0.3f, -0.06f},
                                 {0.0f, -0.06f},
                                 {-0.16f, -0.5f},
                                 {0.32f, 0.12f},
                                 {0.03f, 0.12f},
                                 {0.28f, 0.5f}}));
  v.push_back(Snowflake());
  v.push_back(Shield());
  v.push_back(Ammo());
  v.push_back(Cloud());
  v.push_back(Gear("gear", 8));
  v.push_back(Hand());
  v.push_back(Make("plus", {{-0.14f, 0.5f},
                            {0.14f, 0.5f},
                            {0.14f, 0.14f},
                            {0.5f, 0.14f},
                            {0.5f, -0.14f},
                            {0.14f, -0.14f},
                            {0.14f, -0.5f},
                            {-0.14f, -0.5f},
                            {-0.14f, -0.14f},
                            {-0.5f, -0.14f},
                            {-0.5f, 0.14f},
                            {-0.14f, 0.14f}}));
  {
    Shape x("cross");
    std::vector<Vector2> plus = {{-0.12f, 0.5f},   {0.12f, 0.5f},   {0.12f, 0.12f}, {0.5f, 0.12f},
                                 {0.5f, -0.12f},   {0.12f, -0.12f}, {0.12f, -0.5f}, {-0.12f, -0.5f},
                                 {-0.12f, -0.12f}, {-0.5f, -0.12f}, {-0.5f, 0.12f}, {-0.12f, 0.12f}};
    // Turning the plus by 45 degrees brings its furthest coordinate to (0.12 + 0.5) * 0.707 =
    // 0.44, so it still fits the box.
    x.AddPolygon(Moved(plus, {}, 45));
    v.push_back(std::move(x));
  }
  v.push_back(Make(
      "check",
      {{-0.5f, 0.02f}, {-0.3f, 0.22f}, {-0.12f, 0.04f}, {0.3f, 0.46f}, {0.5f, 0.26f}, {-0.12f, -0.36f}}));
  v.push_back(Make("play", {{-0.36f, 0.5f}, {0.5f, 0}, {-0.36f, -0.5f}}));
  {
    Shape p("pause");
    p.AddPolygon(RoundBox({-0.4f, -0.5f}, {-0.1f, 0.5f}, 0.06f));
    p.AddPolygon(RoundBox({0.1f, -0.5f}, {0.4f, 0.5f}, 0.06f));
    v.push_back(std::move(p));
  }
  {
    Shape l("lock");
    // A partial arc includes both end points, 17 here, running from the right over the top to the
    // left. Its ends at y = 0.1 are hidden by the body, whose top is at 0.12, so the body must be
    // added after the shackle.
    std::vector<Vector2> arc = Ellipse({0, 0.1f}, 0.26f, 0.3f, 16, 0, 180);
    l.AddStroke(arc, 0.1f, kShade, true);
    l.AddPolygon(RoundBox({-0.4f, -0.5f}, {0.4f, 0.12f}, 0.08f));
    l.AddPolygon(Circ({0, -0.16f}, 0.08f, 16), kDark, false);
    v.push_back(std::move(l));
  }
  {
    Shape t("trophy");
    // One loop: the rim, down the right side, round the stem and foot, then up the left. The last
    // curve returns to the first rim corner, which `pop_back` removes.
    std::vector<Vector2> cup = {{-0.34f, 0.5f}, {0.34f, 0.5f}};
    Quad(cup, {0.34f, 0.5f}, {0.32f, -0.02f}, {0.06f, -0.08f}, 8);
    cup.push_back({0.06f, -0.26f});
    cup.push_back({0.22f, -0.34f});
    cup.push_back({0.22f, -0.5f});
    cup.push_back({-0.22f, -0.5f});
    cup.push_back({-0.22f, -0.34f});
    cup.push_back({-0.06f, -0.26f});
    cup.push_back({-0.06f, -0.08f});
    Quad(cup, {-0.06f, -0.08f}, {-0.32f, -0.02f}, {-0.34f, 0.5f}, 8);
    cup.pop_back();
    // Starting at 90 degrees bulges this handle to the left, and -90 bulges the next one to the
    // right. They come before the cup so that it covers their inner ends.
    t.AddStroke(Ellipse({-0.34f, 0.28f}, 0.14f, 0.14f, 10, 90, 180), 0.07f, Color::white(), true);
    t.AddStroke(Ellipse({0.34f, 0.28f}, 0.14f, 0.14f, 10, -90, 180), 0.07f, Color::white(), true);
    t.AddPolygon(cup);
    t.AddPolygon(Star(5, 0.13f, 0.06f, 90, {0, 0.24f}), kLight, false);
    v.push_back(std::move(t));
  }
  {
    Shape g("gift");
    g.AddPolygon(Box({-0.42f, -0.5f}, {0.42f, 0.14f}));
    g.AddPolygon(Box({-0.5f, 0.06f}, {0.5f, 0.3f}), kLight);
    // The ribbon spans body and lid, so it follows both; having no outline, it leaves their edges
    // without extra dark lines.
    g.AddPolygon(Box({-0.08f, -0.5f}, {0.08f, 0.3f}), Color(1.0f, 0.45f, 0.45f), false);
    g.AddPolygon({{0, 0.3f}, {-0.32f, 0.5f}, {-0.2f, 0.3f}}, Color(1.0f, 0.45f, 0.45f));
    g.AddPolygon({{0, 0.3f}, {0.32f, 0.5f}, {0.2f, 0.3f}}, Color(1.0f, 0.45f, 0.45f));
    v.push_back(std::move(g));
  }
  {
    Shape c("clock");
    c.AddPolygon(Circ({}, 0.5f, 40));
    c.AddPolygon(Circ({}, 0.4f, 36), kLighter, false);
    // Both hands are one bent stroke through the centre, pointing at twelve and about four
    // o'clock.
    c.AddStroke({{0, 0.3f}, {0, 0}, {0.2f, -0.12f}}, 0.08f, kDark);
    v.push_back(std::move(c));
  }
  {
    Shape vd("video");  // a film camera: the rewarded-video icon
    vd.AddPolygon(RoundBox({-0.5f, -0.3f}, {0.18f, 0.3f}, 0.08f));
    vd.AddPolygon({{0.14f, 0}, {0.5f, 0.28f}, {0.5f, -0.28f}});
    vd.AddPolygon({{-0.24f, 0.15f}, {0.0f, 0}, {-0.24f, -0.15f}}, kLighter, false);
    v.push_back(std::move(vd));
  }
  {
    Shape h("home");
    // The doorway is a notch in the loop itself, so whatever lies behind the icon shows through
    // it.
    h.AddPolygon({{0, 0.5f},
                  {0.5f, 0.02f},
                  {0.36f, 0.02f},
                  {0.36f, -0.5f},
                  {0.1f, -0.5f},
                  {0.1f, -0.16f},
                  {-0.1f, -0.16f},
                  {-0.1f, -0.5f},
                  {-0.36f, -0.5f},
                  {-0.36f, 0.02f},
                  {-0.5f, 0.02f}});
    v.push_back(std::move(h));
  }
  {
    Shape t("target");
    t.AddRing({}, 0.5f, 0.4f);
    t.AddRing({}, 0.24f, 0.15f);
    // The ticks run from 0.28 to 0.5 and cross the outer ring. Without outlines they merge with
    // it, being the same tint.
    t.AddPolygon(Box({-0.04f, 0.28f}, {0.04f, 0.5f}), Color::white(), false);
    t.AddPolygon(Box({-0.04f, -0.5f}, {0.04f, -0.28f}), Color::white(), false);
    t.AddPolygon(Box({0.28f, -0.04f}, {0.5f, 0.04f}), Color::white(), false);
    t.AddPolygon(Box({-0.5f, -0.04f}, {-0.28f, 0.04f}), Color::white(), false);
    v.push_back(std::move(t));
  }
  {
    Shape sp("speaker");
    sp.AddPolygon({{-0.5f, 0.16f},
                   {-0.22f, 0.16f},
                   {0.08f, 0.44f},
                   {0.08f, -0.44f},
                   {-0.22f, -0.16f},
                   {-0.5f, -0.16f}});
    // Arcs of 100 degrees centred on the right-hand direction. The larger wave reaches 0.08 + 0.38
    // + 0.035 = 0.495, just inside the box.
    sp.AddStroke(Ellipse({0.08f, 0}, 0.22f, 0.22f, 8, -50, 100), 0.07f, Color::white(), true);
    sp.AddStroke(Ellipse({0.08f, 0}, 0.38f, 0.38f, 10, -50, 100), 0.07f, Color::white(), true);
    v.push_back(std::move(sp));
  }
  {
    Shape m("music");
    m.AddPolygon(Ellipse({-0.26f, -0.34f}, 0.16f, 0.12f, 20));
    m.AddPolygon(Ellipse({0.3f, -0.24f}, 0.16f, 0.12f, 20));
    // Both stems and the beam form one concave loop. The stems start at the heights of the note
    // heads' centres, so they overlap the heads and leave no gap.
    m.AddPolygon({{-0.14f, -0.34f},
                  {-0.14f, 0.34f},
                  {0.42f, 0.5f},
                  {0.42f, -0.24f},
                  {0.34f, -0.24f},
                  {0.34f, 0.3f},
                  {-0.06f, 0.2f},
                  {-0.06f, -0.34f}});
    v.push_back(std::move(m));
  }
  {
    Shape ch("chevron");
    ch.AddPolygon({{-0.2f, 0.5f}, {0.3f, 0}, {-0.2f, -0.5f}, {-0.38f, -0.34f}, {-0.04f, 0}, {-0.38f, 0.34f}});
    v.push_back(std::move(ch));
  }
  {
    Shape f("flag");
    f.AddPolygon(Box({-0.42f, -0.5f}, {-0.32f, 0.5f}), kShade);
    f.AddPolygon({{-0.32f, 0.48f}, {0.46f, 0.3f}, {-0.32f, 0.06f}});
    v.push_back(std::move(f));
  }
  {
    Shape hat("hat");
    hat.AddPolygon(Ellipse({0, -0.34f}, 0.5f, 0.12f, 28));
    // The crown's bottom at -0.36 lies below the brim's centre at -0.34, so it hides the back of
    // the brim and leaves the front showing.
    hat.AddPolygon(RoundBox({-0.28f, -0.36f}, {0.28f, 0.42f}, 0.06f));
    hat.AddPolygon(Box({-0.28f, -0.24f}, {0.28f, -0.12f}), kDark, false);
    v.push_back(std::move(hat));
  }
  return v;
}

}  // namespace engine::detail
