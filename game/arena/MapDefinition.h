#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace game {

/// How a ground piece moves: fixed in place, pushed around by physics, or carried along
/// waypoints.
enum class GroundBody { Static, Dynamic, Moving };
/// The collider of a ground piece.
enum class GroundShapeKind { Polygon, Box };

/// Damping of a loose platform against drift and spin (see PlatfromStabilizer).
struct PlatformDamping {
  float stabilizeForce = 0.0f;
  float angularStabilizeForce = 0.0f;
  float minVelocity = 0.0f;
  float angularMinVelocity = 0.0f;
};

/// One ground piece of a map file. Points are local to the piece's placement, in game units.
struct GroundDefinition {
  std::string name;
  GroundBody body = GroundBody::Static;
  GroundShapeKind shape = GroundShapeKind::Polygon;
  engine::Vector2 position;
  float rotation = 0.0f;  ///< degrees
  /// Polygon outlines; the first is the walking outline (a box has none).
  std::vector<std::vector<engine::Vector2>> paths;
  engine::Vector2 size;  ///< box width and height
  // Dynamic pieces.
  float mass = 10.0f;
  float gravityScale = 1.0f;
  std::optional<engine::Vector2> hingePivot;   ///< world point the piece turns about
  std::optional<engine::Vector2> hingeLimits;  ///< lower/upper angle, degrees
  std::optional<PlatformDamping> stabilizer;   ///< damped against drifting
  // Moving pieces: offsets from `position` visited in a loop, speed in units/s, pause in s.
  std::vector<engine::Vector2> waypoints;
  float speed = 20.0f;
  float wait = 1.0f;

  /// The outline that becomes the ground path: the first polygon path, or for a static box its
  /// four corners from the upper right, counter-clockwise (the top edge comes first, so a thin
  /// platform keeps its walking surface when close corners are dropped).
  std::vector<engine::Vector2> WalkOutline() const;
  /// WalkOutline placed in the world (the map sits at the origin).
  std::vector<engine::Vector2> WorldOutline() const;
};

/// One spawner of a map: its points and the values handed to the spawner's template.
struct SpawnerDefinition {
  std::vector<engine::Vector2> points;
  engine::Json values = engine::Json::object();
  bool present = false;
};

/// A fixed weapon stand.
struct WeaponStandDefinition {
  engine::Vector2 position;
  int weaponID = 0;
  float spawnDelay = 5.0f;
  float distanceRespawn = 20.0f;
};

/// A weapon placed in the map from the start (the tutorial's pick-up step).
struct PlacedWeaponDefinition {
  engine::Vector2 position;
  int weaponID = 0;
};

/// A map file read and checked: bounds, ground pieces, spawners, weapon stands, hazards.
struct MapDefinition {
  /// Coordinates of a map lie within this distance of the origin (game units): ten times the
  /// widest arena, and well inside the world size Box2D handles at our scale (500 m).
  static constexpr float kWorldLimit = 5000.0f;

  std::string file;  ///< content-relative, e.g. "maps/03_cave.json"
  int id = 0;
  std::string name;
  bool easyMap = false;
  int test = 0;
  engine::Vector2 boundsMin, boundsMax;
  std::vector<GroundDefinition> grounds;
  SpawnerDefinition player, enemy, weapon, item;
  std::optional<engine::Vector2> weaponPrimary;
  std::vector<WeaponStandDefinition> weaponStands;
  std::vector<PlacedWeaponDefinition> placedWeapons;
  engine::Json hazards = engine::Json::array();

  /// Reads and checks one map file's JSON. Throws engine::ContentError naming the file, the
  /// map id and the field: bad or missing fields, a polygon whose ground path would be empty,
  /// a missing spawner, an enemy spawner with fewer than two points.
  static MapDefinition FromJson(const engine::Json& json, const std::string& file);
};

/// All map files of a content folder, checked one by one and for duplicate ids.
struct MapSet {
  std::vector<MapDefinition> maps;
  /// One clear message per failing file (or duplicate id); those files are left out of `maps`.
  std::vector<std::string> errors;

  /// Adds every *.json of `dir` (full path); `label` prefixes the file names in messages.
  void AddFolder(const std::string& dir, const std::string& label);
  /// Adds one parsed file, checking it and its id against those already added.
  void Add(const engine::Json& json, const std::string& file);
  const MapDefinition* Find(int id) const;
};

}  // namespace game
