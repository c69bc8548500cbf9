/*
 * Supplies each weapon kind's default size, handling and sounds, and draws its picture. The
 * numbers come in layers: the initial values of GunLook, then the "defaults" object of the looks
 * file, then the object for the kind, each replacing just the fields it names. LooksFile keeps the
 * parsed file, and GunLookFor and WeaponSoundValues both read it through a JsonReader.
 * RegisterWeaponPicture does not use that file: it puts boxes, ovals and polygons together as JSON
 * and hands them to ShapeLibrary under the weapon's texture name.
 */
#include "game/templates/WeaponLooks.h"

#include <cmath>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/ShapeLibrary.h"

namespace game {

using engine::Json;

namespace {

// A colour without a case of its own, including one added to the enum later, gets the blue of the
// default branch.
engine::Color Accent(WeaponColorMain c) {
  switch (c) {
    case WeaponColorMain::Green:
      return engine::Color::FromHex(0x4CD964);
    case WeaponColorMain::Orange:
      return engine::Color::FromHex(0xFF9F1C);
    default:
      return engine::Color::FromHex(0x3FA9F5);
  }
}

// Channels are cut down, not rounded: 0.5 becomes 127, written 7F. The buffer holds exactly the
// hash, six digits and the terminator, so each channel must lie within 0 to 1; a larger one would
// need more digits and snprintf would cut the text short.
std::string Hex(engine::Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                static_cast<int>(c.b * 255));
  return buf;
}

// A box part from (x0, y0) to (x1, y1) in the -0.5..0.5 picture box.
Json Box(float x0, float y0, float x1, float y1, const std::string& tint) {
  // The corners go round the rectangle in order, so the outline does not cross itself.
  return Json{{"points", Json::array({Json::array({x0, y0}), Json::array({x1, y0}), Json::array({x1, y1}),
                                      Json::array({x0, y1})})},
              {"tint", tint},
              {"outline", true}};
}

// An ellipse part centred on (cx, cy) with half-axes rx, ry.
Json Oval(float cx, float cy, float rx, float ry, const std::string& tint, bool outline = true) {
  Json points = Json::array();
  // Twenty corners stand 18 degrees apart: corner 0 is at (cx + rx, cy) and corner 5 at (cx, cy +
  // ry). The first corner is not repeated at the end, just as Box lists four corners and no fifth.
  constexpr int kCorners = 20;
  for (int i = 0; i < kCorners; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / kCorners;
    points.push_back(Json::array({cx + rx * std::cos(a), cy + ry * std::sin(a)}));
  }
  return Json{{"points", points}, {"tint", tint}, {"outline", outline}};
}

// For shapes that are not upright rectangles. List the points in order round the edge, without
// repeating the first.
Json Poly(std::initializer_list<std::pair<float, float>> pts, const std::string& tint) {
  Json points = Json::array();
  for (auto [x, y] : pts) points.push_back(Json::array({x, y}));
  return Json{{"points", points}, {"tint", tint}, {"outline", true}};
}

}  // namespace

namespace {

BaseGun::WeaponShotType ShotType(const engine::JsonReader& r, BaseGun::WeaponShotType fallback) {
  using T = BaseGun::WeaponShotType;
  if (!r.Has("shotType")) return fallback;
  std::string t = r.String("shotType");
  if (t == "PressAttack") return T::PressAttack;
  if (t == "TriggerAttack") return T::TriggerAttack;
  if (t == "OneTimeAttack") return T::OneTimeAttack;
  if (t == "None") return T::None;
  // Nothing is returned after this, so the function relies on Fail throwing. The words above are
  // compared exactly, capitals included.
  r.Fail("shotType", "expected PressAttack, TriggerAttack, OneTimeAttack or None");
}

// Fields present in `r` replace those of `l`.
void Apply(const engine::JsonReader& r, GunLook& l) {
  // Each read passes the present value as its fallback, which lets Apply run twice on one GunLook:
  // if "defaults" sets length 14 and the kind has no length, the second pass keeps 14. The last
  // two numbers are the field's limits. The accent is not read here, as it comes from the weapon's
  // card colour.
  l.length = r.FloatIn("length", l.length, 0.5f, 100.0f);
  l.width = r.FloatIn("width", l.width, 0.1f, 50.0f);
  l.mass = r.FloatIn("mass", l.mass, 0.01f, 1000.0f);
  l.holdOffset = r.FloatIn("holdOffset", l.holdOffset, -50.0f, 50.0f);
  l.bulletSpeed = r.FloatIn("bulletSpeed", l.bulletSpeed, 1.0f, 10000.0f);
  l.attackRange = r.FloatIn("attackRange", l.attackRange, 1.0f, 5000.0f);
  l.shake = r.FloatIn("shake", l.shake, 0.0f, 100.0f);
  l.shotType = ShotType(r, l.shotType);
  l.shotClip = r.String("shotClip", l.shotClip);
}

// content/weapon_looks.json, read once per content root; a broken file throws a ContentError
// naming the field (and is read again next time, so the error is not swallowed).
const Json& LooksFile() {
  // Both live until the program ends, so the returned reference stays valid, but its contents are
  // replaced by a call made under another content root. Callers copy out what they keep.
  static std::string loadedFrom;
  static Json json;
  const std::string path = engine::Content::Path(kWeaponLooksFile);
  if (loadedFrom != path) {
    // Cleared before the load and set after it: if LoadJson throws, the name stays empty, cannot
    // match the path on the next call, and the load is tried again.
    loadedFrom.clear();
    json = engine::Content::LoadJson(path);
    loadedFrom = path;
  }
  return json;
}

}  // namespace

GunLook GunLookFor(const std::string& kind, const WeaponIdentifier& identifier) {
  GunLook l;
  l.accent = Accent(identifier.colorMain);
  std::string file = engine::Content::Path(kWeaponLooksFile);
  engine::JsonReader root(LooksFile(), file);
  if (root.Has("defaults")) Apply(root.Object("defaults"), l);
  // Asked for without a Has check, unlike "defaults", so the file is expected to have it. A kind
  // with no entry inside it is no error and keeps the defaults.
  engine::JsonReader kinds = root.Object("kinds");
  if (kinds.Has(kind)) Apply(kinds.Object(kind), l);
  return l;
}

// A missing "sounds" section and a missing entry give the same empty object, so the caller can
// wrap the result in a JsonReader without testing it.
engine::Json WeaponSoundValues(const std::string& which) {
  engine::JsonReader root(LooksFile(), engine::Content::Path(kWeaponLooksFile));
  if (!root.Has("sounds")) return engine::Json::object();
  engine::JsonReader sounds = root.Object("sounds");
  return sounds.Has(which) ? sounds.Object(which).json() : engine::Json::object();
}

// Does nothing for a weapon without a texture name or when the library already has that name.
// Weapons that share a texture name therefore share the first one's picture, in the first one's
// colours.
void RegisterWeaponPicture(const std::string& kind, const WeaponIdentifier& identifier) {
  if (identifier.weaponTexture.empty() || engine::ShapeLibrary::Find(identifier.weaponTexture)) return;
  const std::string metal = "#3A3F4B", dark = "#23262E", accent = Hex(Accent(identifier.colorMain)),
                    wood = "#8A5A33";
  // Coordinates are shares of the picture, not game units: BuildWeaponShell stretches the box to
  // the weapon's length by 1.6 times its width. With the default 12 by 3 look, 0.1 along the
  // barrel is 1.2 units and 0.1 across it is 0.48. Later parts lie over earlier ones, so the order
  // of the calls matters.
  Json parts = Json::array();
  if (kind == "RifleGun" || kind == "BurstGun") {
    parts.push_back(Box(-0.5f, -0.05f, -0.22f, 0.2f, kind == "BurstGun" ? dark : wood));  // stock
    parts.push_back(Box(-0.25f, -0.12f, 0.2f, 0.3f, metal));                              // body
    parts.push_back(Box(0.2f, 0.08f, 0.5f, 0.2f, dark));                                  // barrel
    parts.push_back(Box(-0.05f, -0.5f, 0.08f, -0.1f, dark));                              // magazine
    parts.push_back(Box(-0.2f, 0.18f, 0.12f, 0.3f, accent));                              // stripe
    // Three bars start at 0, 0.06 and 0.12, each 0.03 wide, so the gaps equal the bars. They and
    // the dark stock are all that sets this picture apart from the rifle's.
    if (kind == "BurstGun")
      for (int i = 0; i < 3; ++i)
        parts.push_back(Box(0.0f + i * 0.06f, -0.08f, 0.03f + i * 0.06f, 0.1f, accent));
  } else if (kind == "TwoMuzzleGun") {
    parts.push_back(Box(-0.5f, -0.15f, 0.1f, 0.3f, metal));
    parts.push_back(Box(0.1f, 0.15f, 0.5f, 0.3f, dark));
    parts.push_back(Box(0.1f, -0.1f, 0.5f, 0.05f, dark));
    parts.push_back(Box(-0.35f, -0.5f, -0.15f, -0.1f, dark));
    parts.push_back(Box(-0.45f, 0.22f, 0.05f, 0.3f, accent));
  } else if (kind == "SingleShotGun") {
    parts.push_back(Box(-0.5f, 0.0f, 0.5f, 0.4f, metal));
    parts.push_back(Poly({{-0.45f, 0.0f}, {-0.1f, 0.0f}, {-0.2f, -0.5f}, {-0.5f, -0.5f}}, dark));
    parts.push_back(Box(-0.1f, 0.3f, 0.45f, 0.4f, accent));
  } else if (kind == "MultiShootGun") {
    parts.push_back(Box(-0.5f, -0.1f, 0.1f, 0.25f, metal));
    // Flares towards the muzzle, from 0.2 high at the body to 0.8 at the tip.
    parts.push_back(Poly({{0.1f, 0.0f}, {0.5f, -0.3f}, {0.5f, 0.5f}, {0.1f, 0.2f}}, accent));
    parts.push_back(Box(-0.35f, -0.5f, -0.15f, -0.1f, dark));
  } else if (kind == "SingleShotGunReload") {
    parts.push_back(Box(-0.5f, -0.15f, -0.2f, 0.15f, wood));
    parts.push_back(Box(-0.2f, -0.1f, 0.1f, 0.15f, metal));
    parts.push_back(Box(0.1f, 0.0f, 0.5f, 0.08f, dark));
    parts.push_back(Box(-0.15f, 0.2f, 0.1f, 0.38f, accent));  // scope
    parts.push_back(Box(-0.1f, -0.5f, 0.0f, -0.1f, dark));
  } else if (kind == "Rocket") {
    parts.push_back(Box(-0.5f, -0.2f, 0.4f, 0.25f, metal));
    parts.push_back(Box(0.4f, -0.28f, 0.5f, 0.33f, dark));
    parts.push_back(Box(-0.1f, -0.5f, 0.05f, -0.2f, dark));
    parts.push_back(Box(-0.4f, 0.25f, 0.1f, 0.4f, accent));
  } else if (kind == "Shotgun") {
    parts.push_back(Box(-0.5f, -0.1f, -0.15f, 0.2f, wood));
    parts.push_back(Box(-0.15f, -0.05f, 0.5f, 0.22f, dark));
    parts.push_back(Box(0.05f, -0.2f, 0.35f, -0.05f, wood));  // pump
    parts.push_back(Box(-0.15f, 0.2f, 0.2f, 0.3f, accent));
  } else if (kind == "Grenade") {  // a round body with a band, the fuse cap and its lever
    parts.push_back(Box(0.22f, -0.12f, 0.42f, 0.12f, metal));
    parts.push_back(Poly({{0.3f, 0.1f}, {0.4f, 0.12f}, {0.1f, 0.45f}, {0.02f, 0.38f}}, dark));
    // Added after the cap and lever so that it covers their inner ends, and before the band, which
    // has to cross it.
    parts.push_back(Oval(-0.08f, 0.0f, 0.36f, 0.46f, "#3E6B35"));
    parts.push_back(Box(-0.12f, -0.46f, -0.04f, 0.46f, dark));
    parts.push_back(Oval(-0.2f, 0.18f, 0.07f, 0.09f, "#FFFFFF", false));
  } else if (kind == "Mine") {  // a flat disc with four clamps and a sensor dome
    // `x` is a clamp's left edge: -0.42 and 0.3 with a width of 0.12 give -0.42 to -0.3 and 0.3 to
    // 0.42, mirrored about the centre.
    for (float x : {-0.42f, 0.3f}) {
      parts.push_back(Box(x, -0.5f, x + 0.12f, -0.3f, dark));
      parts.push_back(Box(x, 0.3f, x + 0.12f, 0.5f, dark));
    }
    // Large to small: in another order the wider discs would hide the narrower ones.
    parts.push_back(Oval(0.0f, 0.0f, 0.46f, 0.38f, metal));
    parts.push_back(Oval(0.0f, 0.0f, 0.3f, 0.24f, accent));
    parts.push_back(Oval(0.0f, 0.0f, 0.12f, 0.1f, dark));
  } else if (kind == "ParticleBlade" || kind == "ParticleBlade2Direction") {  // a hilt with emitter rings
    const bool twin = kind == "ParticleBlade2Direction";
    parts.push_back(Box(-0.5f, -0.26f, 0.5f, 0.26f, metal));
    // The two-ended blade is held in the middle and has a ring at both ends; the single one is
    // held at the rear and has its ring at the front.
    parts.push_back(Box(twin ? -0.12f : -0.4f, -0.3f, twin ? 0.12f : -0.15f, 0.3f, dark));  // grip
    parts.push_back(Box(0.36f, -0.34f, 0.5f, 0.34f, accent));
    if (twin) parts.push_back(Box(-0.5f, -0.34f, -0.36f, 0.34f, accent));
    parts.push_back(Box(0.05f, 0.12f, 0.25f, 0.26f, accent));
  } else if (kind == "LaserCannon") {  // a heavy body with a lens and cooling fins
    parts.push_back(Box(-0.5f, -0.3f, 0.25f, 0.3f, metal));
    for (int i = 0; i < 3; ++i)
      parts.push_back(Box(-0.4f + i * 0.15f, 0.3f, -0.32f + i * 0.15f, 0.45f, dark));
    parts.push_back(Box(0.25f, -0.2f, 0.42f, 0.2f, dark));
    parts.push_back(Oval(0.44f, 0.0f, 0.07f, 0.22f, "#FFE066"));
    parts.push_back(Box(-0.15f, -0.5f, 0.0f, -0.3f, dark));
    parts.push_back(Box(-0.45f, -0.1f, 0.15f, 0.05f, accent));
  } else if (kind == "XGun") {  // a long coil gun with glowing rings
    parts.push_back(Box(-0.5f, -0.18f, -0.2f, 0.15f, dark));
    parts.push_back(Box(-0.2f, -0.12f, 0.5f, 0.12f, metal));
    // Rings start at -0.1, 0.05, 0.2 and 0.35. The last ends at 0.41, still on the barrel, which
    // ends at 0.5; a fifth would start right at the tip.
    for (int i = 0; i < 4; ++i)
      parts.push_back(Box(-0.1f + i * 0.15f, -0.22f, -0.04f + i * 0.15f, 0.22f, accent));
    parts.push_back(Box(-0.2f, -0.5f, -0.06f, -0.12f, dark));
  } else {  // FlameGun
    // This branch also takes a kind that has none of its own, so a new kind looks like a flame gun
    // until it gets a branch.
    parts.push_back(Poly({{-0.5f, -0.3f}, {-0.1f, -0.3f}, {-0.1f, 0.3f}, {-0.5f, 0.3f}}, accent));  // tank
    parts.push_back(Box(-0.1f, -0.1f, 0.3f, 0.15f, metal));
    parts.push_back(Poly({{0.3f, -0.05f}, {0.5f, -0.15f}, {0.5f, 0.25f}, {0.3f, 0.1f}}, dark));
    parts.push_back(Box(0.0f, -0.5f, 0.12f, -0.1f, dark));
  }
  // A rejected picture is logged and no more, so registration of the other weapons goes on.
  std::string error;
  if (!engine::ShapeLibrary::LoadJson(Json{{identifier.weaponTexture, Json{{"parts", parts}}}}, error))
    engine::Log::Warn("Weapon picture " + identifier.weaponTexture + ": " + error);
}

}  // namespace game
