// Outfit pictures. Part tints multiply the piece's colour (one shape per piece, coloured by its
// content); trims in gold, white soles and claws keep their own colours.
#include "game/templates/OutfitShapes.h"

#include <string>

#include "engine/render/ShapeHelpers.h"
#include "engine/render/ShapeLibrary.h"

namespace game {

using engine::Color;
using engine::Shape;
using engine::ShapePart;
using engine::Vector2;
using namespace engine::shapes;

namespace {

const Color kGold = Color::FromHex(0xFFC629);
const Color kWhite = Color::FromHex(0xF5F5F5);
const Color kSteel = Color::FromHex(0xCFD8DC);
// Full white, a touch brighter than kWhite, whose channels are 245 of 255; the cap's badge uses
// it.
const Color kWhite0 = Color::white();

// Adds the polygon as usual, then sets fixedColor so that c is shown as given instead of
// multiplying the piece's colour. Use it for parts that must look the same on each piece, and
// plain AddPolygon for parts that follow the piece's colour.
ShapePart& Fixed(Shape& s, const std::vector<Vector2>& poly, Color c, bool outlined = true) {
  ShapePart& p = s.AddPolygon(poly, c, outlined);
  p.fixedColor = true;
  return p;
}

// The small gold star that marks a battle-pass piece.
void PrimeStar(Shape& s, Vector2 at, float r = 0.16f) { Fixed(s, Star(5, r, r * 0.45f, 90, at), kGold); }

// --- hats: rim at y = -0.5, facing +x ------------------------------------------------------

std::vector<Vector2> Dome(float rx, float ry, float baseY) { return Ellipse({0, baseY}, rx, ry, 28, 0, 180); }

// Parts are added back to front, here and in the other builders: a later part covers an earlier
// one, so reordering the calls changes the picture. The prime flag only adds the star; the rest is
// shared by both beanies.
Shape Beanie(bool prime) {
  Shape s;
  s.AddPolygon(Dome(0.44f, 0.62f, -0.3f));
  s.AddPolygon(RoundBox({-0.47f, -0.5f}, {0.47f, -0.22f}, 0.08f), kShade);
  for (float x : {-0.3f, -0.1f, 0.1f, 0.3f}) s.AddPolygon(Box({x - 0.03f, -0.46f}, {x + 0.03f, -0.26f}), kDark, false);
  // The dome ends at -0.3 + 0.62 = 0.32, so a bobble centred at 0.36 overlaps its top and still
  // ends at 0.49, inside the box.
  s.AddPolygon(Circ({0, 0.36f}, 0.13f, 16), kLight);
  if (prime) PrimeStar(s, {0.08f, 0.02f});
  return s;
}

Shape Cap() {
  Shape s;
  // Added before the dome and the band, which hide its inner end; only the stretch from about x =
  // 0.42 to 0.5 sticks out in front.
  s.AddPolygon({{0.1f, -0.36f}, {0.5f, -0.42f}, {0.5f, -0.3f}, {0.1f, -0.2f}}, kShade);  // the visor
  s.AddPolygon(Dome(0.42f, 0.56f, -0.34f));
  s.AddPolygon(Box({-0.42f, -0.42f}, {0.42f, -0.32f}), kDark);
  s.AddPolygon(Circ({0, 0.21f}, 0.06f, 10), kLight, false);
  Fixed(s, Circ({-0.08f, -0.05f}, 0.1f, 14), kWhite0, false);
  return s;
}

Shape Bandana() {
  Shape s;
  // The tails lie on the -x side, behind the head, and start at x = -0.44 so that the dome and
  // band added later cover their roots.
  s.AddPolygon({{-0.44f, -0.2f}, {-0.66f, -0.36f}, {-0.58f, -0.06f}}, kShade);  // the knot's tails
  s.AddPolygon({{-0.44f, -0.14f}, {-0.62f, 0.06f}, {-0.42f, 0.04f}}, kShade);
  s.AddPolygon(Dome(0.46f, 0.5f, -0.3f));
  s.AddPolygon(RoundBox({-0.48f, -0.44f}, {0.48f, -0.24f}, 0.06f), kDark);
  for (Vector2 at : {Vector2{-0.2f, 0.0f}, Vector2{0.1f, 0.06f}, Vector2{0.26f, -0.1f}, Vector2{-0.04f, -0.12f}})
    Fixed(s, Circ(at, 0.045f, 8), kWhite, false);
  return s;
}

Shape Helmet() {
  Shape s;
  // Base -0.28 plus height 0.78 puts the top at exactly 0.5, the upper edge of the box; raise one
  // and the other has to come down.
  s.AddPolygon(Dome(0.5f, 0.78f, -0.28f));
  s.AddPolygon(RoundBox({-0.5f, -0.5f}, {0.5f, -0.26f}, 0.06f), kShade);
  s.AddPolygon(Box({-0.06f, -0.28f}, {0.06f, 0.48f}), kLight, false);  // the crest
  Fixed(s, RoundBox({0.18f, -0.46f}, {0.5f, -0.3f}, 0.05f), Color::FromHex(0x263238, 0.9f));  // the visor
  return s;
}

Shape TopHat() {
  Shape s;
  s.AddPolygon(RoundBox({-0.3f, -0.42f}, {0.3f, 0.5f}, 0.04f));
  // Factors above 1 brighten a channel. A dark piece colour of (0.2, 0.2, 0.2) gives (0.44, 0.12,
  // 0.12), so the band reads as red yet still follows the piece's colour.
  s.AddPolygon(Box({-0.3f, -0.26f}, {0.3f, -0.12f}), Color(2.2f, 0.6f, 0.6f), false);  // a red band
  // The brim comes last so that it covers the lower end of the crown.
  s.AddPolygon(Ellipse({0, -0.42f}, 0.5f, 0.09f, 24));
  return s;
}

Shape ThornCrown() {
  Shape s;
  std::vector<Vector2> p = {{-0.48f, -0.5f}, {0.48f, -0.5f}, {0.48f, -0.2f}};
  // Walks the top edge from right to left, one peak and one valley per step. Five steps of 0.192
  // span the 0.96 from x = 0.48 to -0.48, so the count and the step must change together. Even
  // steps peak at 0.32 and odd ones at 0.2; the last valley lands at (-0.48, -0.2), from where the
  // polygon closes down to its first point.
  for (int i = 0; i < 5; ++i) {
    const float x0 = 0.48f - 0.192f * static_cast<float>(i);
    p.push_back({x0 - 0.096f, 0.32f - 0.12f * static_cast<float>(i % 2)});
    p.push_back({x0 - 0.192f, -0.2f});
  }
  s.AddPolygon(p);
  s.AddStroke({{-0.46f, -0.32f}, {0.46f, -0.32f}}, 0.06f, kDark);
  return s;
}

Shape Crown() {
  Shape s;
  s.AddPolygon({{-0.46f, -0.5f}, {0.46f, -0.5f}, {0.5f, 0.3f}, {0.24f, 0.0f}, {0.0f, 0.46f}, {-0.24f, 0.0f},
                {-0.5f, 0.3f}});
  s.AddPolygon(Box({-0.46f, -0.5f}, {0.46f, -0.32f}), kShade, false);
  // The three gems are fixed so they stay red, blue and green whatever colour the crown takes.
  // They sit just above the shaded band, whose top is at -0.32.
  Fixed(s, Circ({0, -0.16f}, 0.09f, 12), Color::FromHex(0xE53935));
  Fixed(s, Circ({-0.28f, -0.2f}, 0.06f, 10), Color::FromHex(0x1E88E5));
  Fixed(s, Circ({0.28f, -0.2f}, 0.06f, 10), Color::FromHex(0x43A047));
  return s;
}

// --- coats: cover the abdomen's box, facing +x -------------------------------------------

std::vector<Vector2> CoatBody() { return Ellipse({0, 0}, 0.5f, 0.46f, 36); }

Shape Hoodie(bool prime) {
  Shape s;
  // Added before the body, which covers the hood's lower part and leaves only its rim showing
  // behind the neck.
  s.AddPolygon(Ellipse({-0.26f, 0.3f}, 0.24f, 0.2f, 20), kShade);  // the hood on the back
  s.AddPolygon(CoatBody());
  s.AddPolygon(RoundBox({-0.12f, -0.34f}, {0.3f, -0.1f}, 0.06f), kShade);  // the pocket
  s.AddStroke({{0.3f, 0.22f}, {0.26f, 0.02f}}, 0.04f, kWhite);
  s.AddStroke({{0.38f, 0.18f}, {0.36f, 0.0f}}, 0.04f, kWhite);
  if (prime) PrimeStar(s, {-0.06f, 0.14f}, 0.14f);
  return s;
}

Shape Vest() {
  Shape s;
  s.AddPolygon(CoatBody());
  s.AddPolygon({{0.12f, 0.44f}, {0.34f, 0.34f}, {0.2f, -0.1f}}, kDark, false);  // the open front
  for (float y : {0.08f, -0.12f, -0.3f}) Fixed(s, Circ({0.14f, y}, 0.04f, 8), kGold, false);
  s.AddStroke({{-0.36f, 0.16f}, {-0.1f, 0.2f}}, 0.05f, kShade);
  return s;
}

Shape Poncho() {
  Shape s;
  s.AddPolygon({{0.0f, 0.48f}, {0.5f, -0.3f}, {-0.5f, -0.3f}});
  // Eight tassels, 0.06 wide with gaps of the same width, hang from the cloth's lower edge at y =
  // -0.3. The last starts at x = 0.42 and the next would be at 0.54, so the 0.45 limit leaves room
  // for rounding in the summed float.
  for (float x = -0.42f; x < 0.45f; x += 0.12f) s.AddPolygon(Box({x, -0.44f}, {x + 0.06f, -0.3f}), kShade, false);
  // Both stripes are tints: this one lifts red and green and dims blue, the upper one does the
  // reverse for red and blue. Their ends stay inside the triangle, which is about 0.38 wide to
  // each side at this height and 0.24 at y = 0.1.
  s.AddStroke({{-0.32f, -0.12f}, {0.32f, -0.12f}}, 0.06f, Color(1.5f, 1.5f, 0.6f));
  s.AddStroke({{-0.18f, 0.1f}, {0.18f, 0.1f}}, 0.06f, Color(0.6f, 1.2f, 1.6f));
  return s;
}

Shape Armor() {
  Shape s;
  s.AddPolygon(CoatBody());
  // The plate seams end at x = 0.46, just inside the body, whose half width at y = 0.16 is about
  // 0.47. Moving a seam further from the middle means shortening it.
  for (float y : {0.16f, -0.1f}) s.AddStroke({{-0.46f, y}, {0.46f, y}}, 0.05f, kDark);
  for (Vector2 at : {Vector2{-0.3f, 0.28f}, Vector2{0.3f, 0.28f}, Vector2{-0.34f, 0.02f}, Vector2{0.34f, 0.02f},
                     Vector2{0.0f, -0.26f}})
    Fixed(s, Circ(at, 0.04f, 8), kSteel, false);
  s.AddPolygon(Ellipse({-0.1f, 0.26f}, 0.16f, 0.07f, 12), kLighter, false);
  return s;
}

Shape TrenchCoat() {
  Shape s;
  // A rounded box instead of CoatBody, so the coat hangs straight down to y = -0.5, lower than the
  // ellipse, which ends at -0.46.
  s.AddPolygon(RoundBox({-0.46f, -0.5f}, {0.46f, 0.44f}, 0.2f));
  s.AddPolygon({{0.06f, 0.44f}, {0.3f, 0.36f}, {0.16f, 0.0f}}, kShade);  // the lapel
  s.AddPolygon(Box({-0.46f, -0.16f}, {0.46f, -0.04f}), kDark, false);     // the belt
  // The buckle is 0.02 taller than the belt on both sides, so its outline stays clear of the
  // belt's edges.
  Fixed(s, Box({0.08f, -0.18f}, {0.2f, -0.02f}), kGold, true);
  return s;
}

Shape DragonScale() {
  Shape s;
  s.AddPolygon(CoatBody());
  for (int row = 0; row < 3; ++row) {
    const float y = 0.22f - 0.24f * static_cast<float>(row);
    for (int i = -2; i <= 2; ++i) {
      // Odd rows shift by 0.085, half the spacing of 0.17, so their scales sit between those of
      // the rows above and below.
      const float x = 0.17f * static_cast<float>(i) + (row % 2 ? 0.085f : 0.0f);
      // Drops scales too near the body's edge, with a tighter limit further from the middle. In
      // the top row (y = 0.22) the limit is 0.334, so x = -0.34 and 0.34 go and three remain; in
      // the middle row it is 0.394, so only 0.425 goes and four remain.
      if (std::fabs(x) > 0.4f - std::fabs(y) * 0.3f) continue;
      s.AddPolygon(Ellipse({x, y}, 0.08f, 0.09f, 10, 180, 180), kDark, false);
    }
  }
  Fixed(s, Circ({0.3f, 0.16f}, 0.05f, 8), Color::FromHex(0xFFEB3B), false);
  return s;
}

Shape Cape() {
  Shape s;
  s.AddPolygon({{-0.2f, 0.44f}, {0.24f, 0.44f}, {0.38f, -0.5f}, {0.0f, -0.42f}, {-0.5f, -0.5f}});
  // Shares the cape's left edge and lower left corner, so the fold shades the rear part without
  // spilling outside; move those points in both polygons.
  s.AddPolygon({{-0.2f, 0.44f}, {0.0f, 0.44f}, {-0.12f, -0.44f}, {-0.5f, -0.5f}}, kShade, false);
  Fixed(s, Circ({0.04f, 0.38f}, 0.09f, 12), Color::FromHex(0xE53935));
  return s;
}

// --- gloves: on the hand, the back of the hand toward the viewer --------------------------

std::vector<Vector2> Fist(float r = 0.4f) { return Circ({0.02f, 0.04f}, r, 24); }

Shape Mitts(bool prime) {
  Shape s;
  // The thumb precedes the fist, which hides where it joins the hand.
  s.AddPolygon(Moved(Ellipse({}, 0.16f, 0.1f, 12), {-0.34f, 0.12f}, 30));  // the thumb
  s.AddPolygon(Fist(0.42f));
  s.AddPolygon(RoundBox({-0.34f, -0.5f}, {0.38f, -0.3f}, 0.06f), kShade);
  if (prime) PrimeStar(s, {0.04f, 0.06f}, 0.18f);
  return s;
}

Shape Grips() {
  Shape s;
  s.AddPolygon(Fist());
  for (float x : {-0.16f, 0.02f, 0.2f}) s.AddStroke({{x, 0.38f}, {x, 0.14f}}, 0.06f, kDark);
  s.AddPolygon(RoundBox({-0.3f, -0.46f}, {0.34f, -0.28f}, 0.05f), Color(0.5f, 0.5f, 0.5f));
  return s;
}

Shape Claws() {
  Shape s;
  // The claws go under the fist. They start at y = 0.3 while the fist reaches 0.44, so their bases
  // are hidden, and the tips at 0.62 deliberately pass the box's upper edge of 0.5.
  for (float x : {-0.2f, 0.02f, 0.24f})
    Fixed(s, {{x - 0.07f, 0.3f}, {x + 0.07f, 0.3f}, {x + 0.02f, 0.62f}}, kWhite);
  s.AddPolygon(Fist());
  s.AddStroke({{-0.26f, -0.06f}, {0.3f, -0.06f}}, 0.05f, kDark);
  return s;
}

// Serves both the ordinary gauntlets and the VIP gloves, which only add the red star; a change to
// the cuff or knuckles shows on both.
Shape Gauntlets(bool vip) {
  Shape s;
  s.AddPolygon({{-0.42f, -0.5f}, {0.46f, -0.5f}, {0.36f, -0.14f}, {-0.32f, -0.14f}}, kShade);  // the cuff
  s.AddPolygon(Fist(0.38f));
  for (float x : {-0.14f, 0.06f, 0.24f}) s.AddPolygon(RoundBox({x - 0.07f, 0.2f}, {x + 0.07f, 0.36f}, 0.04f), kLight);
  if (vip) Fixed(s, Star(4, 0.14f, 0.06f, 90, {0.04f, -0.02f}), Color::FromHex(0xE53935));
  return s;
}

Shape SpikedGloves() {
  Shape s;
  // Shares the fist's centre. The fist's radius of 0.38 is larger than the star's inner 0.36, so
  // it covers the notches and leaves eight separate spikes standing out by 0.12.
  s.AddPolygon(Star(8, 0.5f, 0.36f, 22.5f, {0.02f, 0.04f}), kSteel);
  s.AddPolygon(Fist(0.38f));
  s.AddPolygon(RoundBox({-0.3f, -0.46f}, {0.34f, -0.3f}, 0.05f), kDark);
  return s;
}

Shape PowerFists() {
  Shape s;
  s.AddPolygon(RoundBox({-0.46f, -0.42f}, {0.48f, 0.46f}, 0.16f));
  for (float x : {-0.22f, 0.02f, 0.26f}) s.AddPolygon(RoundBox({x - 0.1f, 0.16f}, {x + 0.1f, 0.4f}, 0.05f), kLight);
  Fixed(s, Circ({0.02f, -0.12f}, 0.12f, 14), Color::FromHex(0xFFF176));
  return s;
}

// --- shoes: the sole at y = -0.5, the toe toward +x ---------------------------------------

std::vector<Vector2> ShoeUpper() {
  // The lower edge is at -0.34, slightly below the tops of the soles at -0.32, so the overlap
  // leaves no gap. Callers must add the sole after this outline.
  std::vector<Vector2> p = {{-0.4f, -0.34f}, {0.36f, -0.34f}};
  Quad(p, {0.36f, -0.34f}, {0.5f, -0.3f}, {0.44f, -0.06f}, 5);
  p.push_back({0.0f, 0.12f});
  p.push_back({-0.14f, 0.36f});
  p.push_back({-0.42f, 0.36f});
  return p;
}

Shape Sneakers(bool prime) {
  Shape s;
  s.AddPolygon(ShoeUpper());
  Fixed(s, RoundBox({-0.44f, -0.5f}, {0.5f, -0.32f}, 0.08f), kWhite);
  for (float y : {0.0f, 0.14f}) s.AddStroke({{-0.06f, y + 0.06f}, {0.14f, y - 0.04f}}, 0.05f, kWhite);
  if (prime) PrimeStar(s, {-0.26f, 0.06f}, 0.14f);
  return s;
}

Shape Sandals() {
  Shape s;
  s.AddPolygon(RoundBox({-0.46f, -0.5f}, {0.5f, -0.3f}, 0.08f));
  s.AddStroke({{-0.3f, -0.3f}, {0.0f, 0.04f}, {0.3f, -0.3f}}, 0.09f, kShade, true);
  s.AddStroke({{-0.34f, -0.3f}, {-0.34f, 0.22f}}, 0.08f, kShade, true);
  return s;
}

Shape Boots() {
  Shape s;
  s.AddPolygon({{-0.38f, -0.36f}, {0.34f, -0.36f}, {0.48f, -0.24f}, {0.4f, -0.06f}, {0.04f, -0.02f},
                {0.04f, 0.5f}, {-0.38f, 0.5f}});
  s.AddPolygon(RoundBox({-0.42f, -0.5f}, {0.5f, -0.32f}, 0.06f), kDark);
  // The cuff spans exactly the shaft's width, x = -0.38 to 0.04; change both together.
  s.AddPolygon(Box({-0.38f, 0.32f}, {0.04f, 0.44f}), kShade, false);
  return s;
}

Shape Runners() {
  Shape s;
  std::vector<Vector2> p = {{-0.44f, -0.34f}, {0.3f, -0.34f}};
  // The control point at x = 0.56 is outside the box, but the curve only bends toward it and
  // reaches about 0.46, in line with the sole's front end.
  Quad(p, {0.3f, -0.34f}, {0.56f, -0.3f}, {0.4f, -0.14f}, 5);
  p.push_back({-0.12f, 0.18f});
  p.push_back({-0.44f, 0.18f});
  s.AddPolygon(p);
  Fixed(s, RoundBox({-0.46f, -0.5f}, {0.46f, -0.32f}, 0.08f), kWhite);
  // Lightens the piece's colour rather than using a fixed white: a channel of 0.4 becomes 0.72.
  s.AddStroke({{-0.34f, -0.16f}, {0.22f, -0.2f}}, 0.07f, Color(1.8f, 1.8f, 1.8f));
  return s;
}

Shape JetBoots() {
  Shape s;
  // The flame starts at the sole line and points down to y = -0.86, well below the box, so this
  // picture needs more room under the foot than the other shoes.
  Fixed(s, {{-0.3f, -0.5f}, {-0.1f, -0.5f}, {-0.2f, -0.86f}}, Color::FromHex(0xFFCA28), false);  // the jet
  s.AddPolygon({{-0.4f, -0.36f}, {0.34f, -0.36f}, {0.48f, -0.22f}, {0.36f, -0.06f}, {0.04f, -0.02f},
                {0.04f, 0.44f}, {-0.4f, 0.44f}});
  s.AddPolygon(RoundBox({-0.42f, -0.5f}, {0.5f, -0.32f}, 0.06f), kDark);
  Fixed(s, Circ({-0.18f, 0.14f}, 0.1f, 12), kSteel);
  return s;
}

// Outline of a wing swept back toward -x, with every point given relative to root. From a root of
// (-0.24, 0.1) the upper tip lands at (-0.74, 0.48), beyond the box's rear edge.
std::vector<Vector2> Wing(Vector2 root) {
  return {root, {root.x - 0.5f, root.y + 0.38f}, {root.x - 0.34f, root.y + 0.12f},
          {root.x - 0.52f, root.y + 0.14f}, {root.x - 0.3f, root.y - 0.06f}};
}

Shape WindStriders() {
  Shape s;
  // The root lies inside the shoe, whose heel is near x = -0.41 at this height, so the upper added
  // next hides the joint and the wing seems to grow from the heel.
  Fixed(s, Wing({-0.24f, 0.1f}), kWhite);
  s.AddPolygon(ShoeUpper());
  s.AddPolygon(RoundBox({-0.44f, -0.5f}, {0.5f, -0.32f}, 0.08f), kDark);
  return s;
}

Shape WingedShoes() {
  Shape s;
  Fixed(s, Wing({-0.24f, 0.12f}), kWhite);
  s.AddPolygon(ShoeUpper());
  s.AddPolygon(RoundBox({-0.44f, -0.5f}, {0.5f, -0.32f}, 0.08f), kShade);
  Fixed(s, Circ({0.1f, -0.14f}, 0.08f, 10), Color::FromHex(0xE53935));
  return s;
}

// Takes the shape by value and moves it on. The name has to be set first, because Register
// receives nothing but the shape and finds the name in it.
void Add(const std::string& name, Shape s) {
  s.name = name;
  engine::ShapeLibrary::Register(std::move(s));
}

}  // namespace

// Each of the four slots gets six ordinary pieces, a Prime one and a VIP one. Prime pieces reuse
// the builder of the slot's first piece with its flag set, so editing that builder changes both.
// The names are plain strings that must match the content exactly.
void RegisterOutfitShapes() {
  Add("Outfit/Hat/Beanie", Beanie(false));
  Add("Outfit/Hat/Cap", Cap());
  Add("Outfit/Hat/Bandana", Bandana());
  Add("Outfit/Hat/Helmet", Helmet());
  Add("Outfit/Hat/TopHat", TopHat());
  Add("Outfit/Hat/ThornCrown", ThornCrown());
  Add("Outfit/Hat/BeaniePrime", Beanie(true));
  Add("Outfit/Hat/VIP", Crown());

  Add("Outfit/Coat/Hoodie", Hoodie(false));
  Add("Outfit/Coat/Vest", Vest());
  Add("Outfit/Coat/Poncho", Poncho());
  Add("Outfit/Coat/Armor", Armor());
  Add("Outfit/Coat/TrenchCoat", TrenchCoat());
  Add("Outfit/Coat/DragonScale", DragonScale());
  Add("Outfit/Coat/HoodiePrime", Hoodie(true));
  Add("Outfit/Coat/VIP", Cape());

  Add("Outfit/Gloves/Mitts", Mitts(false));
  Add("Outfit/Gloves/Grips", Grips());
  Add("Outfit/Gloves/Claws", Claws());
  Add("Outfit/Gloves/Gauntlets", Gauntlets(false));
  Add("Outfit/Gloves/SpikedGloves", SpikedGloves());
  Add("Outfit/Gloves/PowerFists", PowerFists());
  Add("Outfit/Gloves/MittsPrime", Mitts(true));
  // The VIP gloves come from the Gauntlets builder, unlike the other VIP pieces, which have
  // builders of their own.
  Add("Outfit/Gloves/VIP", Gauntlets(true));

  Add("Outfit/Shoes/Sneakers", Sneakers(false));
  Add("Outfit/Shoes/Sandals", Sandals());
  Add("Outfit/Shoes/Boots", Boots());
  Add("Outfit/Shoes/Runners", Runners());
  Add("Outfit/Shoes/JetBoots", JetBoots());
  Add("Outfit/Shoes/WindStriders", WindStriders());
  Add("Outfit/Shoes/SneakersPrime", Sneakers(true));
  Add("Outfit/Shoes/VIP", WingedShoes());
}

}  // namespace game
