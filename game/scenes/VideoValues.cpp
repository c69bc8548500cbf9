/*
 * Reads the video mode's layout and checks it against the loaded catalogue. Read goes through the
 * duel, the group fight and the weapons in turn, and the first bad value ends it by throwing, so
 * callers never see a partly filled result. The small readers check that an id exists, and
 * CheckInside compares start points with the bounds in an arena's own JSON. The catalogue must
 * therefore be loaded before Read or Load is called.
 */
#include "game/scenes/VideoValues.h"

#include <string>

#include "game/data/GameData.h"

namespace game {
namespace {

using engine::JsonReader;
using engine::Vector2;

// Start points are game units within an arena a few hundred units wide.
constexpr float kPointLimit = 1000.0f;
constexpr int kMaxGroupPositions = 10;

int ReadMapId(const JsonReader& r, const std::string& field) {
  const int id = r.Int(field);
  if (!GameData::GetMap(id)) r.Fail(field, "no arena " + std::to_string(id) + " in the catalogue");
  return id;
}

// The id comes in separately because a list element's field is a label such as "swapWeapons[2]",
// which serves the error message but is not a key that could be looked up.
int ReadWeaponId(const JsonReader& r, const std::string& field, int id) {
  if (!GameData::GetWeapon(id)) r.Fail(field, "no weapon " + std::to_string(id) + " in the catalogue");
  return id;
}

std::vector<int> ReadWeaponList(const JsonReader& r, const std::string& field) {
  std::vector<int> ids;
  const std::vector<JsonReader> items = r.Array(field);
  if (items.empty()) r.Fail(field, "needs at least one weapon");
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string at = field + "[" + std::to_string(i) + "]";
    const engine::Json& v = items[i].json();
    // Tested before the conversion, which would otherwise cut 2.5 down to 2 and quietly pick
    // another weapon. Duplicates are kept, in file order.
    if (!v.is_number_integer()) r.Fail(at, "expected a whole number");
    ids.push_back(ReadWeaponId(r, at, v.get<int>()));
  }
  return ids;
}

// A fighter started outside its arena falls out of it at once.
void CheckInside(const JsonReader& r, const std::string& field, Vector2 point, int mapId) {
  const MapAsset* map = GameData::GetMap(mapId);
  // An arena without bounds in its JSON accepts any point; only the general point limit then
  // applies.
  if (!map || !map->json.contains("bounds")) return;
  JsonReader bounds = JsonReader(map->json, map->file).Object("bounds");
  const Vector2 lo = bounds.Vec2("min"), hi = bounds.Vec2("max");
  // The edges count as inside: with a minimum x of -100, a point at -100 passes and one at -101
  // fails.
  if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y)
    r.Fail(field, "lies outside arena " + std::to_string(mapId));
}

void ReadDuel(const JsonReader& r, VideoValues& v) {
  v.duelMap = ReadMapId(r, "map");
  v.duelPlayer = r.Vec2Within("player", kPointLimit);
  v.duelEnemy = r.Vec2Within("enemy", kPointLimit);
  // Both duels share the two start points, so these must fit the first duel's arena and each
  // prepared one. The arenas are collected first and checked together below.
  std::vector<int> arenas = {v.duelMap};
  // Signed on purpose: with no styles the upper limit below becomes -1, where an unsigned 0 - 1
  // would wrap to a huge number. With five styles the allowed values are -1 to 4.
  const int styles = static_cast<int>(GameData::mapStyles().size());
  for (const JsonReader& a : r.Array("preparedArenas")) {
    VideoValues::Arena arena;
    arena.map = ReadMapId(a, "map");
    arena.style = a.IntIn("style", -1, -1, styles - 1);
    v.preparedArenas.push_back(arena);
    arenas.push_back(arena.map);
  }
  if (v.preparedArenas.empty()) r.Fail("preparedArenas", "needs at least one arena");
  for (int id : arenas) {
    CheckInside(r, "player", v.duelPlayer, id);
    CheckInside(r, "enemy", v.duelEnemy, id);
  }
}

void ReadGroup(const JsonReader& r, VideoValues& v) {
  // Read before the positions, as each of them is checked against this arena.
  v.groupMap = ReadMapId(r, "map");
  const std::vector<JsonReader> points = r.Array("positions");
  if (points.empty() || static_cast<int>(points.size()) > kMaxGroupPositions)
    r.Fail("positions", "needs 1 to " + std::to_string(kMaxGroupPositions) + " start points");
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string at = "positions[" + std::to_string(i) + "]";
    const engine::Json& p = points[i].json();
    // The order matters: the elements are looked at only once the value is known to be an array of
    // exactly two.
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      r.Fail(at, "expected [x, y]");
    const double x = p[0].get<double>(), y = p[1].get<double>();
    // Checked while still a double, before the narrowing to float below.
    r.CheckRange(at, x, -kPointLimit, kPointLimit);
    r.CheckRange(at, y, -kPointLimit, kPointLimit);
    const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    CheckInside(r, at, point, v.groupMap);
    v.groupPositions.push_back(point);
  }
}

}  // namespace

VideoValues VideoValues::Read(const engine::Json& json, const std::string& file) {
  JsonReader top(json, file);
  if (!json.is_object()) top.Fail("", "expected an object");
  VideoValues v;
  v.showButtons = top.Bool("showButtons", v.showButtons);
  ReadDuel(top.Object("duel"), v);
  ReadGroup(top.Object("groupFight"), v);
  // The field name is given twice, once to read the number and once to name it if the catalogue
  // has no such weapon.
  v.weaponPlayer = ReadWeaponId(top, "weaponPlayer", top.Int("weaponPlayer"));
  v.weaponEnemy = ReadWeaponId(top, "weaponEnemy", top.Int("weaponEnemy"));
  v.swapWeapons = ReadWeaponList(top, "swapWeapons");
  v.levelWeapons = ReadWeaponList(top, "levelWeapons");
  return v;
}

VideoValues VideoValues::Load() {
  const std::string file = engine::Content::Path("video.json");
  return Read(engine::Content::LoadJson(file), file);
}

}  // namespace game
