/*
 * Turns the JSON of a map file into a checked MapDefinition, stopping with a ContentError at the
 * first bad field. FromJson reads the id first so that later messages can name the map, then the
 * bounds, grounds, spawners, stands and hazards, giving each helper a reader for its own part.
 * Grounds are also resampled once, to reject outlines that leave no ground path. MapSet catches
 * the error of each file and keeps its message, so one bad map does not stop the others.
 */
#include "game/arena/MapDefinition.h"

#include <set>

#include "game/arena/GroundPath.h"
#include "game/arena/HazardDefinition.h"

namespace game {

using engine::ContentError;
using engine::Json;
using engine::JsonReader;
using engine::Vector2;

namespace {

constexpr float kLimit = MapDefinition::kWorldLimit;

Vector2 ReadPoint(const JsonReader& r) {
  const Json& v = r.json();
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    // The range is checked on the doubles, before narrowing, so a value such as 1e300 is refused
    // instead of being converted to a float that cannot hold it.
    const double x = v[0].get<double>(), y = v[1].get<double>();
    r.CheckRange("", x, -kLimit, kLimit);
    r.CheckRange("", y, -kLimit, kLimit);
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  // The function ends here without a return value, so Fail must throw. ReadBody and ReadShape rely
  // on the same rule.
  r.Fail("", "expected a point [x, y]");
}

// Hazards are built by their templates from the raw values; each entry is read here once so
// that a bad value fails the map's load with its field named and no template meets it.
void CheckHazards(const JsonReader& r) {
  for (const JsonReader& h : r.Array("hazards")) HazardDefinition::Read(h);
}

std::vector<Vector2> ReadPoints(const JsonReader& r, const std::string& field) {
  std::vector<Vector2> out;
  for (const JsonReader& e : r.Array(field)) out.push_back(ReadPoint(e));
  return out;
}

GroundBody ReadBody(const JsonReader& r) {
  std::string body = r.String("body", "static");
  if (body == "static") return GroundBody::Static;
  if (body == "dynamic") return GroundBody::Dynamic;
  if (body == "moving") return GroundBody::Moving;
  r.Fail("body", "expected \"static\", \"dynamic\" or \"moving\", not \"" + body + "\"");
}

GroundShapeKind ReadShape(const JsonReader& r) {
  // Without "shape", the presence of "size" decides. A piece with neither counts as a polygon, and
  // ReadPolygon then asks for its points.
  std::string shape = r.String("shape", r.Has("size") ? "box" : "polygon");
  if (shape == "polygon") return GroundShapeKind::Polygon;
  if (shape == "box") return GroundShapeKind::Box;
  r.Fail("shape", "expected \"polygon\" or \"box\", not \"" + shape + "\"");
}

void ReadPolygon(const JsonReader& r, GroundDefinition& g) {
  // A single "points" outline is stored as paths[0], so the rest of the code handles one form.
  // When both fields are present, "points" wins and "paths" is not read.
  if (r.Has("points")) {
    g.paths.push_back(ReadPoints(r, "points"));
  } else if (r.Has("paths")) {
    for (const JsonReader& path : r.Array("paths")) {
      std::vector<Vector2> pts;
      for (const JsonReader& e : path.Elements()) pts.push_back(ReadPoint(e));
      g.paths.push_back(std::move(pts));
    }
    if (g.paths.empty()) r.Fail("paths", "needs at least one outline");
  } else {
    r.Fail("points", "missing (a polygon ground needs \"points\" or \"paths\")");
  }
  // Checks both forms after reading. A third outline with two points is reported as "paths[2]".
  for (size_t i = 0; i < g.paths.size(); ++i)
    if (g.paths[i].size() < 3)
      r.Fail(r.Has("points") ? "points" : "paths[" + std::to_string(i) + "]",
             "a polygon needs at least 3 points");
}

// Reads only the fields that belong to the body kind: a "speed" on a dynamic piece is ignored, and
// a static piece keeps every default.
void ReadMotion(const JsonReader& r, GroundDefinition& g) {
  if (g.body == GroundBody::Dynamic) {
    g.mass = r.Float("mass", g.mass);
    if (g.mass <= 0.0f) r.Fail("mass", "must be above 0");
    g.gravityScale = r.Float("gravityScale", g.gravityScale);
    if (r.Has("stabilizer")) {
      JsonReader st = r.Object("stabilizer");
      PlatformDamping d;
      d.stabilizeForce = st.FloatIn("stabilizeForce", 0.0f, 0.0f, 100000.0f);
      d.angularStabilizeForce = st.FloatIn("angularStabilizeForce", 0.0f, 0.0f, 100000.0f);
      d.minVelocity = st.FloatIn("minVelocity", 0.0f, 0.0f, 10000.0f);
      d.angularMinVelocity = st.FloatIn("angularMinVelocity", 0.0f, 0.0f, 100000.0f);
      g.stabilizer = d;
    }
    if (r.Has("hinge")) {
      JsonReader hinge = r.Object("hinge");
      g.hingePivot = hinge.Vec2Within("pivot", kLimit);
      if (hinge.Has("limits")) g.hingeLimits = hinge.Vec2Within("limits", 360.0f);
    }
  } else if (g.body == GroundBody::Moving) {
    g.waypoints = ReadPoints(r, "waypoints");
    if (g.waypoints.empty()) r.Fail("waypoints", "a moving ground needs at least one waypoint");
    g.speed = r.Float("speed", g.speed);
    if (g.speed <= 0.0f) r.Fail("speed", "must be above 0");
    g.wait = r.FloatIn("wait", g.wait, 0.0f, 3600.0f);
  }
}

// Body and shape are read first because they decide which of the later fields are read and whether
// the piece needs a path.
GroundDefinition ReadGround(const JsonReader& r) {
  GroundDefinition g;
  g.name = r.String("name", "");
  g.body = ReadBody(r);
  g.shape = ReadShape(r);
  g.position = r.Vec2Within("position", {}, kLimit);
  g.rotation = r.FloatIn("rotation", 0.0f, -3600.0f, 3600.0f);
  if (g.shape == GroundShapeKind::Box) {
    // A box is centred on its position, so a side may be twice the limit: 10000 units wide reaches
    // 5000 to each side.
    g.size = r.Vec2Within("size", 2.0f * kLimit);
    if (g.size.x <= 0.0f || g.size.y <= 0.0f) r.Fail("size", "width and height must be above 0");
  } else {
    ReadPolygon(r, g);
  }
  ReadMotion(r, g);
  // The movement planner needs a path on every ground that has one; an outline that
  // resamples to nothing would leave its nearest-point queries without an answer.
  bool hasPath = g.shape == GroundShapeKind::Polygon || g.body == GroundBody::Static;
  // Polygons are tested whatever their body, boxes only when static. A static box of 6 by 4 fails:
  // its farthest corner is about 7.2 units from point 0, under the 10 needed.
  if (hasPath && GroundPath::Resample(g.WorldOutline()).empty())
    r.Fail(g.shape == GroundShapeKind::Box ? "size" : (r.Has("points") ? "points" : "paths[0]"),
           "the ground path would be empty (every point lies within 10 units of point 0)");
  return g;
}

// Accepts either a bare list of points or an object with "points" and further settings. In the
// object form every other key goes into `values` for the spawner's template; a bare list leaves
// `values` an empty object.
SpawnerDefinition ReadSpawner(const JsonReader& spawns, const std::string& kind, size_t minPoints) {
  if (!spawns.Has(kind))
    spawns.Fail(kind, "missing spawner (every map needs player, enemy, weapon and item spawners)");
  SpawnerDefinition s;
  s.present = true;
  if (spawns.json()[kind].is_array()) {
    s.points = ReadPoints(spawns, kind);
  } else {
    JsonReader r = spawns.Object(kind);
    s.points = ReadPoints(r, "points");
    // This is a copy, so erasing "points" leaves the map's own JSON as it was.
    s.values = r.json();
    s.values.erase("points");
  }
  if (s.points.size() < minPoints)
    spawns.Fail(kind, "needs at least " + std::to_string(minPoints) + " spawn point" +
                          (minPoints > 1 ? "s" : "") + ", has " + std::to_string(s.points.size()));
  return s;
}

void ReadSpawns(const JsonReader& r, MapDefinition& m) {
  if (!r.Has("spawns")) r.Fail("spawns", "missing (every map needs player, enemy, weapon and item spawners)");
  JsonReader spawns = r.Object("spawns");
  m.player = ReadSpawner(spawns, "player", 1);
  // The enemy spawner never picks the same point twice in a row, so it needs two.
  m.enemy = ReadSpawner(spawns, "enemy", 2);
  m.weapon = ReadSpawner(spawns, "weapon", 1);
  m.item = ReadSpawner(spawns, "item", 1);
  // The entry may be a bare list, which has no "primary", so the reader is built by hand and the
  // type tested first. The path given here keeps "spawns.weapon" in the messages.
  JsonReader weapon(spawns.json()["weapon"], spawns.file(), "spawns.weapon");
  if (weapon.json().is_object() && weapon.Has("primary")) {
    m.weaponPrimary = weapon.Vec2Within("primary", kLimit);
    // ReadSpawner has already copied "primary" into the values. It is removed because the spot now
    // lives in weaponPrimary and is not a setting for the template.
    m.weapon.values.erase("primary");
  }
}

void ReadStands(const JsonReader& r, MapDefinition& m) {
  for (const JsonReader& s : r.ArrayOrEmpty("weaponStands")) {
    WeaponStandDefinition w;
    w.position = s.Vec2Within("position", kLimit);
    w.weaponID = s.Int("weaponID");
    w.spawnDelay = s.Float("spawnDelay", w.spawnDelay);
    w.distanceRespawn = s.Float("distanceRespawn", w.distanceRespawn);
    m.weaponStands.push_back(w);
  }
  for (const JsonReader& s : r.ArrayOrEmpty("placedWeapons"))
    m.placedWeapons.push_back({s.Vec2Within("position", kLimit), s.Int("weaponID")});
}

}  // namespace

// A box of 40 by 10 gives (20, 5), (-20, 5), (-20, -5), (20, -5). A polygon without paths gives an
// empty outline.
std::vector<Vector2> GroundDefinition::WalkOutline() const {
  if (shape == GroundShapeKind::Polygon) return paths.empty() ? std::vector<Vector2>{} : paths[0];
  Vector2 h = size * 0.5f;
  return {{h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}};
}

// Each point is rotated before it is shifted, so the piece turns about its own placement and not
// about the map's origin.
std::vector<Vector2> GroundDefinition::WorldOutline() const {
  std::vector<Vector2> out;
  for (Vector2 p : WalkOutline()) out.push_back(position + engine::RotateVector(p, rotation));
  return out;
}

MapDefinition MapDefinition::FromJson(const Json& json, const std::string& file) {
  // Used until the id is known; a missing or bad id can therefore be reported by file name only.
  JsonReader top(json, file);
  if (!json.is_object()) top.Fail("", "expected an object");
  MapDefinition m;
  m.file = file;
  m.id = top.Int("id");
  // From here on every message also names the map.
  JsonReader r(json, file + ": map " + std::to_string(m.id));
  m.name = r.String("name", "Map " + std::to_string(m.id));
  m.easyMap = r.Bool("easyMap", false);
  m.test = r.Int("test", 0);

  JsonReader bounds = r.Object("bounds");
  m.boundsMin = bounds.Vec2Within("min", kLimit);
  m.boundsMax = bounds.Vec2Within("max", kLimit);
  // Equal coordinates fail too, so the playable area has a width and height above zero.
  if (m.boundsMax.x <= m.boundsMin.x || m.boundsMax.y <= m.boundsMin.y)
    bounds.Fail("max", "must lie above and to the right of min");

  auto grounds = r.Array("grounds");
  if (grounds.empty()) r.Fail("grounds", "a map needs at least one ground piece");
  for (const JsonReader& g : grounds) m.grounds.push_back(ReadGround(g));

  ReadSpawns(r, m);
  ReadStands(r, m);
  // Without the field, `hazards` stays the empty array it starts as.
  if (r.Has("hazards")) {
    CheckHazards(r);
    m.hazards = json["hazards"];
  }
  return m;
}

// The duplicate error is thrown inside the try, so it ends up in `errors` like any other, and the
// map added first keeps the id.
void MapSet::Add(const Json& json, const std::string& file) {
  try {
    MapDefinition m = MapDefinition::FromJson(json, file);
    if (const MapDefinition* other = Find(m.id))
      throw ContentError(file + ": map " + std::to_string(m.id) + ": id: duplicate id, also used by " +
                         other->file);
    maps.push_back(std::move(m));
  } catch (const ContentError& e) {
    errors.push_back(e.what());
  }
}

void MapSet::AddFolder(const std::string& dir, const std::string& label) {
  for (const std::string& path : engine::Content::ListFiles(dir, ".json")) {
    // With the label "maps", a path ending in "/03_cave.json" becomes "maps/03_cave.json".
    std::string name = label + "/" + path.substr(path.find_last_of('/') + 1);
    // Add catches its own content errors; this try is for LoadJson, which runs before Add is
    // entered.
    try {
      Add(engine::Content::LoadJson(path), name);
    } catch (const ContentError& e) {
      errors.push_back(e.what());
    }
  }
}

// The pointer leads into `maps`, so a later Add can invalidate it when the vector grows.
const MapDefinition* MapSet::Find(int id) const {
  for (const MapDefinition& m : maps)
    if (m.id == id) return &m;
  return nullptr;
}

}  // namespace game
